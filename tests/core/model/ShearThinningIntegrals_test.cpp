// Carreau–Yasuda and Cross flow curves against an independent computation: the
// flow curve written from its definition in long double, γ̇(τ) by bisection, and
// both wall-stress integrals by adaptive Gauss–Kronrod over the shear rate,
//   ∫₀^τw τ^k·γ̇ dτ = ∫₀^γ̇w τ(g)^k·g·τ'(g) dg,  k = 1 (slot), 2 (cavity).
#include "model/FlowCurve.h"

#include "FluidsForTests.h"

#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fluvane::model {
namespace {

using namespace test;
using Real = long double;

constexpr double kTolerance = 1e-8;

// τ(γ̇) and dτ/dγ̇ of either model, straight from its definition.
struct TReferenceFluid {
    bool cross = false;
    Real eta0, etaInf, lambda, n, a;  // Carreau–Yasuda: n, a; Cross: m in a

    Real Stress(Real g) const
    {
        const Real y = std::pow(lambda * g, a);
        const Real thinning = cross ? 1 / (1 + y) : std::pow(1 + y, (n - 1) / a);
        return g * (etaInf + (eta0 - etaInf) * thinning);
    }
    Real Slope(Real g) const
    {
        const Real y = std::pow(lambda * g, a);
        if (cross) return etaInf + (eta0 - etaInf) * (1 + (1 - a) * y) / ((1 + y) * (1 + y));
        return etaInf + (eta0 - etaInf) * std::pow(1 + y, (n - 1) / a - 1) * (1 + n * y);
    }
    Real Rate(Real tau) const
    {
        Real low = -1000, high = 1000;  // ln γ̇
        for (int i = 0; i < 200; ++i) {
            const Real middle = (low + high) / 2;
            (Stress(std::exp(middle)) < tau ? low : high) = middle;
        }
        return std::exp((low + high) / 2);
    }
    Real Integral(int k, Real tau) const
    {
        const Real top = std::log(Rate(tau));
        auto integrand = [&](Real u) {
            const Real g = std::exp(u);
            return std::pow(Stress(g), k) * g * Slope(g) * g;
        };
        return boost::math::quadrature::gauss_kronrod<Real, 61>::integrate(integrand, top - 120, top, 15, 1e-16L);
    }
    Real Slot(Real tau) const { return Integral(1, tau) / (tau * tau); }
    Real Cavity(Real tau) const { return 4 * Integral(2, tau) / (tau * tau * tau); }
};

struct TShearThinningCase {
    TFluid fluid;
    TReferenceFluid reference;
};

std::vector<TShearThinningCase> ShearThinningCases()
{
    auto cy = [](double eta0, double etaInf, double lambda, double n, double a) {
        return TShearThinningCase{CarreauYasuda(eta0, etaInf, lambda, n, a), {false, eta0, etaInf, lambda, n, a}};
    };
    auto cross = [](double eta0, double etaInf, double lambda, double m) {
        return TShearThinningCase{Cross(eta0, etaInf, lambda, m), {true, eta0, etaInf, lambda, 1 - m, m}};
    };
    return {
        cy(10, 0, 1, 0.5, 2),          // Carreau
        cy(50, 0.05, 0.3, 0.3, 2),     // with an upper Newtonian plateau
        cy(2, 0, 5, 0.25, 0.6),        // a gradual knee
        cy(8, 0.001, 0.02, 0.45, 4),   // a sharp knee
        cy(1, 0, 0.5, 1.4, 2),         // shear-thickening
        cy(10, 0.5, 1, -0.2, 2),       // falling viscosity that η∞ keeps rising in stress
        cross(10, 0, 1, 0.7),
        cross(40, 0.1, 2, 0.85),
        cross(3, 0.3, 0.1, 1.3),       // m > 1 held up by η∞
    };
}

// Stresses from deep in the lower Newtonian plateau through the knee to far above
// it, where the tables end and the series take over.
const double kStresses[] = {1e-9, 1e-4, 0.03, 0.7, 3, 12, 60, 400, 5e3, 2e5, 1e9, 1e15};

std::string Named(const TShearThinningCase& c, double tau)
{
    return (c.reference.cross ? "cross" : "carreau_yasuda") + std::string(" eta0 ") + std::to_string(c.fluid.eta0)
           + " n " + std::to_string((double)c.reference.n) + " a " + std::to_string((double)c.reference.a) + " tau "
           + std::to_string(tau);
}

// Every tabulated quantity holds a thousandth of the case's tolerance (but not
// below 1e-12, what the table's logarithms hold in double precision).
TEST(ShearThinningIntegrals, MatchAnIndependentQuadratureOverShearRate)
{
    const double tolerances[] = {1e-6, 1e-8, 1e-10};
    for (const TShearThinningCase& c : ShearThinningCases()) {
        std::vector<TFlowCurve> curves;
        for (double tolerance : tolerances) curves.emplace_back(c.fluid, tolerance);
        for (double tau : kStresses) {
            const double rate = double(c.reference.Rate(tau));
            const double slot = double(c.reference.Slot(tau));
            const double Gamma = double(c.reference.Cavity(tau));
            for (std::size_t i = 0; i < curves.size(); ++i) {
                const double bound = std::max(1e-3 * tolerances[i], 1e-12);
                const std::string named = Named(c, tau) + " tolerance " + std::to_string(tolerances[i]);
                EXPECT_NEAR(curves[i].ShearRate(tau) / rate, 1, bound) << named;
                EXPECT_NEAR(curves[i].SlotFlowFactor(tau) / slot, 1, bound) << named;
                EXPECT_NEAR(curves[i].ApparentShearRate(tau) / Gamma, 1, bound) << named;
                EXPECT_NEAR(curves[i].CavityWallStress(Gamma) / tau, 1, bound) << named;
            }
        }
    }
}

TEST(ShearThinningIntegrals, CavityWallStressInvertsTheApparentShearRate)
{
    for (const TShearThinningCase& c : ShearThinningCases()) {
        const TFlowCurve curve(c.fluid, kTolerance);
        for (double tau = 1e-6; tau < 1e12; tau *= 1.37)
            EXPECT_NEAR(curve.CavityWallStress(curve.ApparentShearRate(tau)) / tau, 1, 1e-10) << Named(c, tau);
    }
}

// Equal viscosities at rest and at high rates leave a Newtonian fluid, whatever
// λ, n and a: S = τ/(3η), C = τ/η.
TEST(ShearThinningIntegrals, CarreauYasudaWithEqualPlateausIsNewtonian)
{
    const TFluid fluids[] = {CarreauYasuda(4, 4, 1, 0.3, 2), CarreauYasuda(0.2, 0.2, 30, 0.6, 0.5),
                             Cross(7, 7, 0.1, 0.8)};
    for (const TFluid& fluid : fluids) {
        const TFlowCurve curve(fluid, kTolerance);
        const double eta = fluid.eta0;
        for (double tau : kStresses) {
            EXPECT_NEAR(curve.SlotFlowFactor(tau) / (tau / (3 * eta)), 1, 1e-10) << tau;
            EXPECT_NEAR(curve.ApparentShearRate(tau) / (tau / eta), 1, 1e-10) << tau;
            EXPECT_NEAR(curve.CavityWallStress(tau / eta) / tau, 1, 1e-10) << tau;
            EXPECT_NEAR(curve.ShearRate(tau) / (tau / eta), 1, 1e-10) << tau;
        }
    }
}

// Far above the knee a Carreau–Yasuda fluid with η∞ = 0 is the power law
// τ = K·γ̇ⁿ, K = η0·λ^(n−1), up to a relative (λγ̇)^−a, and the slot and cavity
// laws are the power law's: S = n/(2n+1)·(τ/K)^(1/n), C = 4n/(3n+1)·(τ/K)^(1/n).
// Some of these stresses lie above the table, some within it; the shear rates
// reach 10¹⁴⁰ 1/s without overflowing.
TEST(ShearThinningIntegrals, PowerLawTailFarAboveTheKnee)
{
    for (double n : {0.1, 0.3, 0.5, 1.5}) {
        const TFlowCurve curve(CarreauYasuda(10, 0, 1, n, 2), kTolerance);
        const double K = 10;
        for (double tau : {1e9, 1e11, 1e15}) {
            const double rate = std::pow(tau / K, 1 / n);
            EXPECT_NEAR(curve.SlotFlowFactor(tau) / (n / (2 * n + 1) * rate), 1, 1e-10) << "n " << n << " tau " << tau;
            EXPECT_NEAR(curve.ApparentShearRate(tau) / (4 * n / (3 * n + 1) * rate), 1, 1e-10) << "n " << n << " tau " << tau;
            EXPECT_NEAR(curve.CavityWallStress(4 * n / (3 * n + 1) * rate) / tau, 1, 1e-10) << "n " << n << " tau " << tau;
        }
    }
}

TEST(ShearThinningIntegrals, ZeroStressGivesNoFlow)
{
    const TFlowCurve curve(CarreauYasuda(10, 0, 1, 0.5, 2), kTolerance);
    EXPECT_EQ(curve.SlotFlowFactor(0), 0);
    EXPECT_EQ(curve.ApparentShearRate(0), 0);
    EXPECT_EQ(curve.CavityWallStress(0), 0);
    EXPECT_EQ(curve.YieldStress(), 0);
}

}  // namespace
}  // namespace fluvane::model
