#include "model/FlowCurve.h"

#include "model/FluidChecks.h"
#include "model/ModelErrors.h"
#include "model/ReducedCarreauYasuda.h"
#include "model/ReducedYieldInverse.h"

#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdint>
#include <limits>

namespace fluvane::model {

// Newtonian, power law and Herschel–Bulkley are one family, τ = τ0 + K·γ̇ⁿ, whose
// wall-stress integrals have closed forms. With U = τw − τ0 and p = 1/n:
//   ∫₀^τw τ·γ̇ dτ  = K^−p·[U^(p+2)/(p+2) + τ0·U^(p+1)/(p+1)]
//   ∫₀^τw τ²·γ̇ dτ = K^−p·[U^(p+3)/(p+3) + 2τ0·U^(p+2)/(p+2) + τ0²·U^(p+1)/(p+1)]
// Carreau–Yasuda and Cross (Carreau–Yasuda with a = m, n = 1 − m) are scaled to
// the reduced curve of their shape: x = λ·γ̇, t = τ·λ/η0 (ReducedCarreauYasuda.h).
namespace {

struct TYieldPowerLaw {
    double tau0 = 0;
    double K = 0;
    double n = 1;
    double lnReducedRate = 0;  // ln((K/τ0)^(1/n)), which turns C into the reduced Ĉ (τ0 > 0)
};

TYieldPowerLaw YieldPowerLawOf(const TFluid& fluid)
{
    switch (fluid.model) {
    case TFluidModel::newtonian:
        return {0, fluid.eta, 1};
    case TFluidModel::power_law:
        return {0, fluid.eta0 * std::pow(fluid.gamma0, 1 - fluid.n), fluid.n};
    default:
        return {fluid.tau0, fluid.K, fluid.n, fluid.tau0 > 0 ? std::log(fluid.K / fluid.tau0) / fluid.n : 0.0};
    }
}

TCarreauYasudaShape ShapeOf(const TFluid& fluid)
{
    const double beta = fluid.etaInf / fluid.eta0;
    if (fluid.model == TFluidModel::cross) return {beta, 1 - fluid.m, fluid.m};
    return {beta, fluid.n, fluid.a};
}

// The table's own tolerance: a thousandth of the solve's, but not below what
// double precision can hold across the table.
double TableTolerance(double relativeTolerance) { return std::max(1e-3 * relativeTolerance, 1e-12); }

double YieldPowerLawSlot(const TYieldPowerLaw& fluid, double tauW)
{
    const double U = tauW - fluid.tau0;
    if (U <= 0) return 0;
    const double p = 1 / fluid.n, tau0 = fluid.tau0;
    const double Kp = std::pow(fluid.K, -p);
    const double integral = Kp * (std::pow(U, p + 2) / (p + 2) + tau0 * std::pow(U, p + 1) / (p + 1));
    return integral / (tauW * tauW);
}

double YieldPowerLawCavity(const TYieldPowerLaw& fluid, double tauW)
{
    const double U = tauW - fluid.tau0;
    if (U <= 0) return 0;
    const double p = 1 / fluid.n, tau0 = fluid.tau0;
    const double Kp = std::pow(fluid.K, -p);
    const double integral = Kp * (std::pow(U, p + 3) / (p + 3) + 2 * tau0 * std::pow(U, p + 2) / (p + 2)
                                  + tau0 * tau0 * std::pow(U, p + 1) / (p + 1));
    return 4 * integral / (tauW * tauW * tauW);
}

double YieldPowerLawWallStress(const TYieldPowerLaw& fluid, const TReducedYieldInverse* table, double Gamma)
{
    if (Gamma <= 0) return fluid.tau0;
    const double n = fluid.n;
    const double powerLawStress = fluid.K * std::pow(Gamma * (3 * n + 1) / (4 * n), n);
    if (fluid.tau0 == 0) return powerLawStress;
    // Reduced: Ĉ = C·(K/τ0)^p, τ = τ0·(1 + s).
    if (table) {
        const double lnReduced = std::log(Gamma) + fluid.lnReducedRate;
        if (const auto s = table->ExcessStress(lnReduced)) return fluid.tau0 * (1 + *s);
    }
    // Outside the table: C(τ) rises from 0 at τ0. The plug makes the stress a rate
    // needs larger than τ0 plus the power-law stress (a Bingham pipe needs about
    // 4τ0/3 + μΓ), so the bracket's top is moved up until it holds the root;
    // Newton's method inside it, with dC/dτ = (4γ̇(τ) − 3C)/τ.
    auto residual = [&](double tau) { return YieldPowerLawCavity(fluid, tau) - Gamma; };
    double gap = std::max(powerLawStress, std::numeric_limits<double>::min());
    while (residual(fluid.tau0 + gap) < 0) gap *= 2;
    const double lower = fluid.tau0, upper = fluid.tau0 + gap;
    auto residualAndSlope = [&](double tau) {
        const double C = YieldPowerLawCavity(fluid, tau);
        const double rate = std::pow((tau - fluid.tau0) / fluid.K, 1 / n);
        return std::make_pair(C - Gamma, (4 * rate - 3 * C) / tau);
    };
    std::uintmax_t iterations = 200;
    return boost::math::tools::newton_raphson_iterate(residualAndSlope, upper, lower, upper,
                                                      std::numeric_limits<double>::digits - 2, iterations);
}

}  // namespace

struct TFlowCurve::TState {
    TYieldPowerLaw yieldPowerLaw;                        // newtonian, power_law, herschel_bulkley
    std::shared_ptr<const TReducedCarreauYasuda> reduced;  // carreau_yasuda, cross
    std::shared_ptr<const TReducedYieldInverse> yieldInverse;  // herschel_bulkley with τ0 > 0
    double eta0 = 0, lambda = 0;                          // their scales: t = τ·λ/η0, x = λ·γ̇
};

TFlowCurve::TFlowCurve(const TFluid& fluid, double relativeTolerance)
{
    CheckFluid(fluid);
    if (!(relativeTolerance > 0 && relativeTolerance < 1))
        throw TInvalidCase("numerics.relative_tolerance",
                           "must be > 0 and < 1, got " + ShortestText(relativeTolerance));
    auto state = std::make_shared<TState>();
    if (fluid.model == TFluidModel::carreau_yasuda || fluid.model == TFluidModel::cross) {
        state->reduced = ReducedCarreauYasuda(ShapeOf(fluid), TableTolerance(relativeTolerance));
        state->eta0 = fluid.eta0;
        state->lambda = fluid.lambda;
    } else {
        state->yieldPowerLaw = YieldPowerLawOf(fluid);
        if (state->yieldPowerLaw.tau0 > 0)
            state->yieldInverse = ReducedYieldInverse(fluid.n, TableTolerance(relativeTolerance));
    }
    state_ = std::move(state);
}

double TFlowCurve::YieldStress() const { return state_->reduced ? 0.0 : state_->yieldPowerLaw.tau0; }

double TFlowCurve::Stress(double shearRate) const
{
    const TState& s = *state_;
    if (s.reduced) return s.eta0 / s.lambda * s.reduced->Stress(s.lambda * shearRate);
    return s.yieldPowerLaw.tau0 + s.yieldPowerLaw.K * std::pow(shearRate, s.yieldPowerLaw.n);
}

double TFlowCurve::Viscosity(double shearRate) const
{
    const TState& s = *state_;
    if (s.reduced) return s.eta0 * s.reduced->Viscosity(s.lambda * shearRate);
    // τ0/γ̇ + K·γ̇^(n−1): η of a Newtonian fluid also at rest, not 0/0.
    const TYieldPowerLaw& f = s.yieldPowerLaw;
    return (f.tau0 > 0 ? f.tau0 / shearRate : 0.0) + f.K * std::pow(shearRate, f.n - 1);
}

double TFlowCurve::ShearRate(double stress) const
{
    const TState& s = *state_;
    if (s.reduced) return s.reduced->ShearRate(stress * s.lambda / s.eta0) / s.lambda;
    const double U = stress - s.yieldPowerLaw.tau0;
    return U <= 0 ? 0.0 : std::pow(U / s.yieldPowerLaw.K, 1 / s.yieldPowerLaw.n);
}

double TFlowCurve::SlotFlowFactor(double tauW) const
{
    const TState& s = *state_;
    if (s.reduced) return s.reduced->SlotFlowFactor(tauW * s.lambda / s.eta0) / s.lambda;
    return YieldPowerLawSlot(s.yieldPowerLaw, tauW);
}

double TFlowCurve::ApparentShearRate(double tauW) const
{
    const TState& s = *state_;
    if (s.reduced) return s.reduced->ApparentShearRate(tauW * s.lambda / s.eta0) / s.lambda;
    return YieldPowerLawCavity(s.yieldPowerLaw, tauW);
}

double TFlowCurve::CavityWallStress(double Gamma) const
{
    const TState& s = *state_;
    if (s.reduced) return s.eta0 / s.lambda * s.reduced->WallStress(s.lambda * Gamma);
    return YieldPowerLawWallStress(s.yieldPowerLaw, s.yieldInverse.get(), Gamma);
}

}  // namespace fluvane::model
