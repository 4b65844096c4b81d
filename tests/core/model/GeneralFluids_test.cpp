// The solve with the fluids that have a Newtonian plateau: the limits in which
// they are a Newtonian fluid or a power law, and the dependence on the flow and
// the viscosity that a power law does not have.

#include <gtest/gtest.h>

#include <cmath>

#include "FluidsForTests.h"
#include "ModelCases.h"
#include "model/GeneralSolve.h"

namespace fluvane::model {
namespace {

using testing::DefaultCase;
using testing::RelativelyNear;

TGeneralCase WithFluid(TFluid fluid)
{
    TGeneralCase c = DefaultCase();
    fluid.density = 1.2;
    c.fluid = fluid;
    c.numerics.relativeTolerance = 1e-10;
    return c;
}

void ExpectSameSolution(const TGeneralSolution& a, const TGeneralSolution& b, double tolerance)
{
    EXPECT_TRUE(RelativelyNear(a.entrancePressure, b.entrancePressure, tolerance));
    EXPECT_TRUE(RelativelyNear(1 - a.uniformity, 1 - b.uniformity, tolerance));
    for (std::size_t i = 0; i < a.stations.size(); ++i) {
        EXPECT_TRUE(RelativelyNear(a.stations[i].P, b.stations[i].P, tolerance)) << "x = " << a.stations[i].x;
        EXPECT_TRUE(RelativelyNear(a.stations[i].q, b.stations[i].q, tolerance)) << "x = " << a.stations[i].x;
    }
}

// η0 = η∞: every model of the family is the Newtonian fluid of that viscosity.
TEST(PlateauFluids, WithEqualPlateausTheyAreNewtonian)
{
    const TGeneralSolution newtonian = SolveGeneralCase(WithFluid(test::Newtonian(3)));
    ExpectSameSolution(SolveGeneralCase(WithFluid(test::CarreauYasuda(3, 3, 0.5, 0.4, 2))), newtonian, 1e-8);
    ExpectSameSolution(SolveGeneralCase(WithFluid(test::Cross(3, 3, 0.5, 0.7))), newtonian, 1e-8);
}

// With η∞ = 0 and λγ̇ ≫ 1, Carreau–Yasuda is the power law η0·(λγ̇)^(n−1), so
// K = η0·λ^(n−1): the general solution tends to that power law's as λ grows.
TEST(PlateauFluids, CarreauYasudaTendsToThePowerLawAsLambdaGrows)
{
    const double n = 0.5, eta0 = 200;
    double previous = INFINITY;
    for (const double lambda : {10.0, 100.0, 1000.0}) {
        TGeneralCase powerLaw = WithFluid(test::PowerLaw(eta0 * std::pow(lambda, n - 1), 1, n));
        const TGeneralSolution limit = SolveGeneralCase(powerLaw);
        const TGeneralSolution s = SolveGeneralCase(WithFluid(test::CarreauYasuda(eta0, 0, lambda, n, 2)));
        const double difference = std::abs(s.entrancePressure / limit.entrancePressure - 1) +
                                  std::abs((1 - s.uniformity) / (1 - limit.uniformity) - 1);
        EXPECT_LT(difference, previous / 5) << "λ = " << lambda;
        previous = difference;
    }
    EXPECT_LT(previous, 1e-3);
}

// The plateau sets a scale: scaling the flow or η0 moves the fluid along its
// curve, and the distribution changes (a power law's would not, without inertia).
TEST(PlateauFluids, TheirDistributionDependsOnFlowAndViscosity)
{
    TGeneralCase base = WithFluid(test::CarreauYasuda(20, 0.01, 1, 0.4, 2));
    base.die.inertiaShapeFactor = 0;
    const TGeneralSolution reference = SolveGeneralCase(base);
    TGeneralCase moreFlow = base, moreViscous = base;
    moreFlow.process.flow *= 4;
    moreViscous.fluid.eta0 *= 4;
    for (const TGeneralCase& c : {moreFlow, moreViscous}) {
        const TGeneralSolution s = SolveGeneralCase(c);
        EXPECT_GT(std::abs((1 - s.uniformity) / (1 - reference.uniformity) - 1), 1e-2);
        EXPECT_GT(std::abs(s.stations.back().QDiff - reference.stations.back().QDiff), 0.1);
    }
}

TEST(PlateauFluids, ArrheniusAtTheReferenceTemperatureIsNoShift)
{
    TGeneralCase shifted = WithFluid(test::Cross(20, 0.01, 1, 0.7));
    const TGeneralSolution plain = SolveGeneralCase(shifted);
    shifted.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::arrhenius, 60000, 0, 0, 25};
    shifted.process.temperature = 25;
    const TGeneralSolution s = SolveGeneralCase(shifted);
    EXPECT_EQ(s.entrancePressure, plain.entrancePressure);
    EXPECT_EQ(s.uniformity, plain.uniformity);
}

}  // namespace
}  // namespace fluvane::model
