// The yield-power-law family against the slit and pipe laws of the literature:
// Herschel–Bulkley slit q = H²(τw − τ0)^(1+1/n)/(2τw²K^(1/n))·[(τw − τ0)/(2 + 1/n) + τ0/(1 + 1/n)],
// Bingham slit q = (H²τw/(6μp))·(1 − 3φ/2 + φ³/2), Bingham pipe (Buckingham–Reiner)
// Q = (πR³τw/(4μp))·(1 − 4φ/3 + φ⁴/3), φ = τ0/τw, and the power-law slot and cavity laws.
#include "model/FlowCurve.h"

#include "FluidsForTests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluvane::model {
namespace {

using namespace test;

constexpr double kTolerance = 1e-8;

struct TYieldCase {
    double tau0, K, n, tauW;
};

// The slot factor S = 2q/H² of the Herschel–Bulkley slit.
double HerschelBulkleySlit(const TYieldCase& c)
{
    const double U = c.tauW - c.tau0, p = 1 / c.n;
    return std::pow(U, 1 + p) / (c.tauW * c.tauW * std::pow(c.K, p)) * (U / (2 + p) + c.tau0 / (1 + p));
}

TEST(YieldPowerLawClosedForms, HerschelBulkleySlitFlow)
{
    const TYieldCase cases[] = {
        {10, 2, 0.5, 25}, {10, 2, 0.5, 10.001}, {50, 0.3, 0.35, 400}, {5, 8, 1.4, 9}, {0, 3, 0.6, 70}, {1, 1, 1, 1e6},
        {5, 1.2, 1, 5.000000001}, {2, 3, 0.5, 1e10},  // τw/τ0 − 1 below and above the wall-stress table
    };
    for (const TYieldCase& c : cases) {
        const TFlowCurve curve(HerschelBulkley(c.tau0, c.K, c.n), kTolerance);
        EXPECT_NEAR(curve.SlotFlowFactor(c.tauW) / HerschelBulkleySlit(c), 1, 1e-10)
            << "tau0 " << c.tau0 << " K " << c.K << " n " << c.n << " tauW " << c.tauW;
        EXPECT_NEAR(curve.CavityWallStress(curve.ApparentShearRate(c.tauW)) / c.tauW, 1, 1e-12)
            << "tau0 " << c.tau0 << " K " << c.K << " n " << c.n << " tauW " << c.tauW;
    }
}

TEST(YieldPowerLawClosedForms, BinghamSlitAndPipe)
{
    struct TBingham {
        double tau0, mu, tauW;
    };
    const TBingham cases[] = {{10, 0.5, 12}, {10, 0.5, 40}, {10, 0.5, 1e4}, {3, 2, 3.0001}, {0, 2, 5}};
    for (const TBingham& c : cases) {
        const TFlowCurve curve(HerschelBulkley(c.tau0, c.mu, 1), kTolerance);
        // The brackets factored, 1 − 3φ/2 + φ³/2 = (1 − φ)²(2 + φ)/2 and
        // 1 − 4φ/3 + φ⁴/3 = (1 − φ)²(3 + 2φ + φ²)/3, to keep their digits as φ → 1.
        const double phi = c.tau0 / c.tauW, plug = 1 - phi;
        const double slit = c.tauW / (3 * c.mu) * plug * plug * (2 + phi) / 2;
        const double pipe = c.tauW / c.mu * plug * plug * (3 + 2 * phi + phi * phi) / 3;  // Q/(πR³/4)
        EXPECT_NEAR(curve.SlotFlowFactor(c.tauW) / slit, 1, 1e-10) << "tau0 " << c.tau0 << " tauW " << c.tauW;
        EXPECT_NEAR(curve.ApparentShearRate(c.tauW) / pipe, 1, 1e-10) << "tau0 " << c.tau0 << " tauW " << c.tauW;
        EXPECT_NEAR(curve.CavityWallStress(pipe) / c.tauW, 1, 1e-10) << "tau0 " << c.tau0 << " tauW " << c.tauW;
    }
}

TEST(YieldPowerLawClosedForms, NoFlowAtOrBelowTheYieldStress)
{
    const TFlowCurve curve(HerschelBulkley(20, 1.5, 0.4), kTolerance);
    for (double tauW : {0.0, 5.0, 20.0}) {
        EXPECT_EQ(curve.SlotFlowFactor(tauW), 0) << tauW;
        EXPECT_EQ(curve.ApparentShearRate(tauW), 0) << tauW;
        EXPECT_EQ(curve.ShearRate(tauW), 0) << tauW;
    }
    EXPECT_EQ(curve.CavityWallStress(0), 20);
}

// Power law η = η0·(γ̇/γ0)^(n−1), K = η0·γ0^(1−n): slot q = n/(2n+1)·(H²/2)·(τ/K)^(1/n),
// cavity τ = K·((3n+1)/(4n)·Γ)^n.
TEST(YieldPowerLawClosedForms, PowerLawSlotAndCavityLaws)
{
    struct TPowerCase {
        double eta0, gamma0, n, tau;
    };
    const TPowerCase cases[] = {{10, 1, 0.5, 300}, {2, 50, 0.25, 80}, {0.7, 0.1, 1.3, 4}, {5, 1, 1, 20}};
    for (const TPowerCase& c : cases) {
        const TFlowCurve curve(PowerLaw(c.eta0, c.gamma0, c.n), kTolerance);
        const double K = c.eta0 * std::pow(c.gamma0, 1 - c.n);
        const double slot = c.n / (2 * c.n + 1) * std::pow(c.tau / K, 1 / c.n);
        const double Gamma = 4 * c.n / (3 * c.n + 1) * std::pow(c.tau / K, 1 / c.n);
        EXPECT_NEAR(curve.SlotFlowFactor(c.tau) / slot, 1, 1e-12) << "n " << c.n;
        EXPECT_NEAR(curve.ApparentShearRate(c.tau) / Gamma, 1, 1e-12) << "n " << c.n;
        EXPECT_NEAR(curve.CavityWallStress(Gamma) / c.tau, 1, 1e-12) << "n " << c.n;
    }
}

}  // namespace
}  // namespace fluvane::model
