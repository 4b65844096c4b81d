// Fitting fluids to rheometer readings: readings made from known parameters
// give the parameters back; readings no model of the kind can describe are
// refused with the reason.

#include "study/FluidFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace fluvane {
namespace {

using model::TFluidModel;

// Readings at 5 per decade from 0.01 to 10,000 1/s, written from a formula.
std::vector<TRheologyPoint> Readings(const std::function<double(double)>& viscosity,
                                     std::optional<double> temperatureC = std::nullopt)
{
    // k runs from -10 to 20, which gives 31 rates: 10^(-10/5) = 0.01 up to 10^(20/5) = 10,000,
    // five per decade. Every point carries the same optional temperature.
    std::vector<TRheologyPoint> points;
    for (int k = -10; k <= 20; ++k) {
        const double rate = std::pow(10.0, k / 5.0);
        points.push_back({rate, viscosity(rate), temperatureC});
    }
    return points;
}

// Each block writes readings from its model's own formula with known parameters and expects the
// fit to return them within a small relative tolerance.
TEST(FluidFit, RecoversTheParametersReadingsWereMadeFrom)
{
    {
        // This is Carreau-Yasuda, η∞ + (η0 − η∞)(1 + (λγ̇)^a)^((n−1)/a), with η0 = 120, η∞ = 8, λ
        // = 0.5, n = 0.4 and a = 1.5.
        const TFluidFit fit = FitFluid(Readings([](double r) { return 8 + (120 - 8) * std::pow(1 + std::pow(0.5 * r, 1.5), (0.4 - 1) / 1.5); }),
                                       TFluidModel::carreau_yasuda);
        EXPECT_NEAR(fit.fluid.eta0, 120, 120 * 1e-4);
        EXPECT_NEAR(fit.fluid.etaInf, 8, 8 * 1e-3);
        EXPECT_NEAR(fit.fluid.lambda, 0.5, 0.5 * 1e-3);
        EXPECT_NEAR(fit.fluid.n, 0.4, 1e-3);
        EXPECT_NEAR(fit.fluid.a, 1.5, 1.5 * 1e-3);
        EXPECT_LT(fit.rmsErrorPct, 1e-3);
    }
    {
        // This is Cross, η∞ + (η0 − η∞)/(1 + (λγ̇)^m), with η0 = 50, η∞ = 2, λ = 3 and m = 0.7.
        const TFluidFit fit = FitFluid(Readings([](double r) { return 2 + (50 - 2) / (1 + std::pow(3 * r, 0.7)); }),
                                       TFluidModel::cross);
        EXPECT_NEAR(fit.fluid.eta0, 50, 50 * 1e-4);
        EXPECT_NEAR(fit.fluid.etaInf, 2, 2 * 1e-3);
        EXPECT_NEAR(fit.fluid.lambda, 3, 3 * 1e-3);
        EXPECT_NEAR(fit.fluid.m, 0.7, 1e-3);
    }
    {
        // The power law 10·γ̇^(n−1) with gamma0 fixed at 1, so eta0 carries the consistency 10.
        const TFluidFit fit = FitFluid(Readings([](double r) { return 10 * std::pow(r, 0.5 - 1); }), TFluidModel::power_law);
        EXPECT_NEAR(fit.fluid.eta0, 10, 1e-6);
        EXPECT_DOUBLE_EQ(fit.fluid.gamma0, 1);
        EXPECT_NEAR(fit.fluid.n, 0.5, 1e-8);
    }
    {
        // Herschel-Bulkley viscosity τ0/γ̇ + K·γ̇^(n−1), with τ0 = 0.02, K = 3 and n = 0.6.
        const TFluidFit fit = FitFluid(Readings([](double r) { return 0.02 / r + 3 * std::pow(r, 0.6 - 1); }),
                                       TFluidModel::herschel_bulkley);
        EXPECT_NEAR(fit.fluid.tau0, 0.02, 0.02 * 1e-3);
        EXPECT_NEAR(fit.fluid.K, 3, 3 * 1e-4);
        EXPECT_NEAR(fit.fluid.n, 0.6, 1e-4);
    }
}

TEST(FluidFit, FitsTheArrheniusShiftFromReadingsAtSeveralTemperatures)
{
    // η(γ̇, T) = a_T·η_ref(a_T·γ̇) with E = 35 kJ/mol about 20 °C, a Cross fluid.
    auto cross = [](double r) { return 1 + (40 - 1) / (1 + std::pow(2 * r, 0.8)); };
    std::vector<TRheologyPoint> points;
    for (double t : {20.0, 40.0, 60.0}) {
        // The Arrhenius shift exp(E/R·(1/T − 1/Tref)) equals 1 at 20 °C and falls below 1 at 40
        // and 60 °C, thinning the fluid there. The fit is expected to report 20 °C as its
        // reference, where the shift is 1.
        const double aT = std::exp(35000 / 8.314462618 * (1 / (t + 273.15) - 1 / (20 + 273.15)));
        // Each temperature adds 31 readings tagged with t, 93 in all, so the fit sees three
        // shifted copies of the same curve.
        for (const TRheologyPoint& p : Readings([&](double r) { return aT * cross(aT * r); }, t)) points.push_back(p);
    }
    const TFluidFit fit = FitFluid(points, TFluidModel::cross);
    ASSERT_TRUE(fit.fluid.temperature.has_value());
    EXPECT_DOUBLE_EQ(fit.fluid.temperature->referenceTemperature, 20);
    EXPECT_NEAR(fit.fluid.temperature->activationEnergy, 35000, 35000 * 1e-4);
    EXPECT_NEAR(fit.fluid.eta0, 40, 40 * 1e-4);
}

TEST(FluidFit, RefusesReadingsTheModelCannotDescribe)
{
    struct TCase {
        std::vector<TRheologyPoint> points;
        TFluidModel fluidModel;
        const char* message;
    };
    // The three refusals are: no readings at all; three distinct rates for the five Carreau-Yasuda
    // parameters, which need six; and 2·γ̇^0.3, whose log-log slope is exactly 0.3 and is printed
    // with six decimals.
    const std::vector<TCase> cases = {
        {{}, TFluidModel::cross, "The data hold no readings."},
        {{{1, 10, {}}, {10, 5, {}}, {100, 2, {}}}, TFluidModel::carreau_yasuda,
         "carreau_yasuda has 5 parameters to fit and needs readings at 6 or more different shear rates; the data have 3."},
        {Readings([](double r) { return 2 * std::pow(r, 0.3); }), TFluidModel::cross,
         "The viscosity rises with the shear rate (log-log slope 0.300000); cross describes shear-thinning fluids only: try power_law."},
    };
    // FitFluid must throw TFitRefused. ADD_FAILURE runs only if it returns normally, and any other
    // exception type escapes the loop and fails the test.
    for (const TCase& c : cases) {
        try {
            FitFluid(c.points, c.fluidModel);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TFitRefused& refusal) {
            // what() must match the expected reason character for character, counts and suggested
            // model included.
            EXPECT_EQ(std::string(refusal.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace fluvane
