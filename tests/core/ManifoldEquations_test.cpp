/*
 * Checks the manifold equations at station 1 of the default die. Derivative values and one
 * Runge–Kutta–Gill step are compared with reference figures, and the derivatives are checked at
 * zero pressure, at zero flow and at two positions. Further tests cover the plane-slit outflow of
 * a Newtonian fluid and a sweep over the stations, including the math errors that end a sweep.
 */
#include "DieProfile.h"
#include "EngineTestSupport.h"
#include "FluidModel.h"
#include "ManifoldEquations.h"

namespace fluvane {
namespace {

using testing::DefaultParameters;
using testing::EngineTest;
using testing::RelativelyNear;

// The first two entries are flow and pressure; the rest stay zero.
TStateVector State(double Q, double P) {
    TStateVector y{};
    y[0] = Q;
    y[1] = P;
    return y;
}

// Each call builds a fresh solution for the default parameters, so the tests share no state.
TSegmentProperties DefaultStationOne() {
    TFlowSolution s;
    const TAnalysisParameters p = DefaultParameters();
    BuildDieProfile(p, s);
    InitialShearAndViscosity(p, s);
    return SegmentAtStation(s, 1);
}

TEST_F(EngineTest, DefaultStationOneDerivativesAndStep) {
    const TManifoldConstants c = MakeManifoldConstants(DefaultParameters());
    const TSegmentProperties segment = DefaultStationOne();
    TStateVector d{};
    // The last argument, 0, is the position along the manifold.
    ManifoldDerivatives(c, segment, d, State(33, 161081.05), 0);
    EXPECT_TRUE(RelativelyNear(d[0], -0.375, 2e-3));
    EXPECT_TRUE(RelativelyNear(d[1], -136.906, 1e-5));

    TStateVector y = State(33, 161081.05);
    // Steps by 1.32 from position 0; with 2 both entries move, while a later test shows 0 leaves
    // the state as it was.
    RungeKuttaGillStep(c, segment, 2, y, 0, 1.32);
    EXPECT_TRUE(RelativelyNear(y[0], 32.5056, 2e-6));
    EXPECT_TRUE(RelativelyNear(y[1], 160901.68, 1e-7));
}

TEST_F(EngineTest, DerivativeLimitCases) {
    const TManifoldConstants c = MakeManifoldConstants(DefaultParameters());
    const TSegmentProperties segment = DefaultStationOne();
    TStateVector atZeroPressure{}, atZeroFlow{}, elsewhere{}, here{};

    ManifoldDerivatives(c, segment, atZeroPressure, State(33, 0), 0);
    EXPECT_EQ(atZeroPressure[0], 0.0);  // no pressure, no outflow: only friction is left
    const long double A = segment.A;
    // The expected pressure slope is the friction term alone, worked out in long double;
    // EXPECT_DOUBLE_EQ allows only a few units in the last place.
    const long double friction = (segment.VISc * 33.0L * segment.Pe * segment.Pe * 16) / (8 * A * A * A);
    EXPECT_DOUBLE_EQ(atZeroPressure[1], static_cast<double>(-friction));

    ManifoldDerivatives(c, segment, atZeroFlow, State(0, 161081.05), 0);
    EXPECT_EQ(atZeroFlow[1], 0.0);
    // With no flow the pressure slope vanishes, yet outflow still drains flow, so the flow
    // derivative is negative.
    EXPECT_LT(atZeroFlow[0], 0.0);

    ManifoldDerivatives(c, segment, here, State(20, 1e5), 0);
    ManifoldDerivatives(c, segment, elsewhere, State(20, 1e5), 55.5);
    // One state at positions 0 and 55.5 gives equal derivatives, so they do not hang on the
    // position itself.
    EXPECT_EQ(here, elsewhere);
}

TEST_F(EngineTest, NewtonianSlotFlowIsThePlaneSlitFlow) {
    TAnalysisParameters p = DefaultParameters();
    p.powerLawIndex = 1;
    p.referenceShearRate = 7.3;  // irrelevant for n = 1
    TSegmentProperties segment{0.0254, 3.0, 10, 10, 3.0, 6.14};
    TStateVector d{};
    ManifoldDerivatives(MakeManifoldConstants(p), segment, d, State(0, 1e6), 0);
    // The expected outflow is 0.0254³ · 1e6 / 360 ≈ −0.0455196 once negated; the second check pins
    // that number itself.
    EXPECT_TRUE(RelativelyNear(d[0], -0.0254 * 0.0254 * 0.0254 * 1e6 / 360, 1e-15));
    EXPECT_TRUE(RelativelyNear(d[0], -0.0455196, 1e-6));
}

TEST_F(EngineTest, GillCoefficientsAdvanceAConstantSlopeByStepTimesSlope) {
    // No inertia and no friction: P stays put, so dQ/dx is the same in all four stages.
    TAnalysisParameters p = DefaultParameters();
    p.density = 0;
    const TManifoldConstants c = MakeManifoldConstants(p);
    TSegmentProperties segment = DefaultStationOne();
    // With density 0 and VISc 0 neither inertia nor friction is left to move the pressure.
    segment.VISc = 0;
    TStateVector d{};
    ManifoldDerivatives(c, segment, d, State(33, 161081.05), 0);

    TStateVector y = State(33, 161081.05);
    RungeKuttaGillStep(c, segment, 2, y, 0, 1.32);
    EXPECT_EQ(y[1], 161081.05);
    // Every Gill stage sees the same d[0], so the step comes to 33 + 1.32·d[0] up to rounding.
    EXPECT_NEAR(y[0], 33 + 1.32 * d[0], 1e-10 * std::abs(1.32 * d[0]));

    TStateVector untouched = State(33, 161081.05);
    RungeKuttaGillStep(c, segment, 0, untouched, 0, 1.32);
    EXPECT_EQ(untouched, State(33, 161081.05));
}

TEST_F(EngineTest, SweepWritesTheFarStationsAndLeavesTheEntrance) {
    const TAnalysisParameters p = DefaultParameters();
    TFlowSolution s;
    BuildDieProfile(p, s);
    InitialShearAndViscosity(p, s);
    s.P[1] = 161081.05;
    const TFlowSolution before = s;
    // The sweep starts from station 1's flow and pressure and fills stations 2 … 51.
    SweepStations(p, s);
    EXPECT_EQ(s.Q[1], before.Q[1]);
    EXPECT_EQ(s.P[1], before.P[1]);
    EXPECT_TRUE(RelativelyNear(s.Q[2], 32.5056, 2e-6));
    EXPECT_TRUE(RelativelyNear(s.Q[51], 5.05, 2e-3));  // the first sweep's remainder
    for (int i = 2; i <= 51; ++i) EXPECT_NE(s.P[i], 0.0) << "station " << i;
    EXPECT_EQ(s.VISc, before.VISc);  // a sweep changes no viscosity
}

struct SweepFaultCase {
    // A member pointer picks which input the fault case spoils.
    double TAnalysisParameters::*field;
    double value;
    double entrancePressure;
    const char* expectedMessage;
};

class SweepFaults : public EngineTest, public ::testing::WithParamInterface<SweepFaultCase> {};

TEST_P(SweepFaults, EndTheSweep) {
    const TAnalysisParameters good = DefaultParameters();
    TFlowSolution s;
    BuildDieProfile(good, s);
    InitialShearAndViscosity(good, s);
    s.P[1] = GetParam().entrancePressure;
    TAnalysisParameters p = good;
    // Only the parameters given to the sweep are spoilt; the profile and viscosity come from the
    // good case, so the fault arises inside SweepStations.
    p.*GetParam().field = GetParam().value;
    // The expected messages are compared exactly as written.
    EXPECT_EQ(testing::MathErrorMessage([&] { SweepStations(p, s); }), GetParam().expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(Cases, SweepFaults, ::testing::Values(
    SweepFaultCase{&TAnalysisParameters::powerLawIndex, 0, 161081.05, "0 による浮動小数点数除算"},
    SweepFaultCase{&TAnalysisParameters::referenceViscosity, 0, 161081.05, "0 による浮動小数点数除算"},
    // With n = 0.4, 1/n is not whole: a negative pressure is the logarithm of a negative number.
    SweepFaultCase{&TAnalysisParameters::powerLawIndex, 0.4, -1000, "不正な浮動小数点数演算命令"}));

}  // namespace
}  // namespace fluvane
