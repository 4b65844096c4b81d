/*
 * Checks the manifold's equations for flow Q and pressure P along the cavity, one Runge–Kutta–Gill
 * step, and the station-by-station sweep built on them, against reference numbers within relative
 * tolerances. Every case first builds the die profile and then the first-guess shear and
 * viscosity, in that order, and takes station 1's segment or sweeps the whole solution from a
 * hand-set entrance pressure P[1]. Later tests sweep two cases at once and require the same
 * results as sweeping each alone, also when one of them raises an arithmetic fault.
 */
#include <limits>

#include "engine/DieProfile.h"
#include "engine/FluidModel.h"
#include "engine/ManifoldEquations.h"
#include "engine/StepsForTests.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

using testing::EngineTest;
using testing::RelativelyNear;

// Slot 0 holds Q and slot 1 holds P; every other slot stays zero from the value-initialisation of
// y.
TStateVector State(double Q, double P) {
    TStateVector y{};
    y[0] = Q;
    y[1] = P;
    return y;
}

// The profile must exist before shear and viscosity are set from it, and the segment is then read
// from the finished solution.
TSegmentProperties DefaultStationOne() {
    TFlowSolution s;
    const TAnalysisParameters p = DefaultCase();
    BuildDieProfile(p, s);
    InitialShearAndViscosity(p, s);
    return SegmentAtStation(s, 1);
}

TEST_F(EngineTest, DefaultStationOneDerivativesAndStep) {
    const TManifoldConstants c = MakeManifoldConstants(DefaultCase());
    const TSegmentProperties segment = DefaultStationOne();
    TStateVector d{};
    ManifoldDerivatives(c, segment, d, State(33, 161081.05), 0);
    EXPECT_TRUE(RelativelyNear(d[0], -0.375, 2e-3));
    EXPECT_TRUE(RelativelyNear(d[1], -136.906, 1e-5));

    TStateVector y = State(33, 161081.05);
    // Advancing 1.32 from Q = 33 lands on about 32.5056, the same value the sweep test expects at
    // station 2; a third argument of 0 leaves the state untouched, as the constant-slope test
    // shows.
    RungeKuttaGillStep(c, segment, 2, y, 0, 1.32);
    EXPECT_TRUE(RelativelyNear(y[0], 32.5056, 2e-6));
    EXPECT_TRUE(RelativelyNear(y[1], 160901.68, 1e-7));
}

TEST_F(EngineTest, DerivativeLimitCases) {
    const TManifoldConstants c = MakeManifoldConstants(DefaultCase());
    const TSegmentProperties segment = DefaultStationOne();
    TStateVector atZeroPressure{}, atZeroFlow{}, elsewhere{}, here{};

    // With P = 0 nothing leaves through the slot, so dQ/dx is exactly zero and dP/dx holds the
    // friction term alone, recomputed here in long double so the double comparison can be tight.
    ManifoldDerivatives(c, segment, atZeroPressure, State(33, 0), 0);
    EXPECT_EQ(atZeroPressure[0], 0.0);  // no pressure, no outflow: only friction is left
    const long double A = segment.A;
    const long double friction = (segment.VISc * 33.0L * segment.Pe * segment.Pe * 16) / (8 * A * A * A);
    EXPECT_DOUBLE_EQ(atZeroPressure[1], static_cast<double>(-friction));

    // At Q = 0 the friction and inertia terms vanish, so dP/dx is exactly zero, while fluid still
    // leaves through the slot at this pressure and dQ/dx stays negative.
    ManifoldDerivatives(c, segment, atZeroFlow, State(0, 161081.05), 0);
    EXPECT_EQ(atZeroFlow[1], 0.0);
    EXPECT_LT(atZeroFlow[0], 0.0);

    // The same state at x = 0 and x = 55.5 gives identical derivatives: position reaches the
    // equations only through the segment passed in.
    ManifoldDerivatives(c, segment, here, State(20, 1e5), 0);
    ManifoldDerivatives(c, segment, elsewhere, State(20, 1e5), 55.5);
    EXPECT_EQ(here, elsewhere);
}

TEST_F(EngineTest, NewtonianSlotFlowIsThePlaneSlitFlow) {
    TAnalysisParameters p = DefaultCase();
    p.powerLawIndex = 1;
    p.referenceShearRate = 7.3;  // irrelevant for n = 1
    TSegmentProperties segment{0.0254, 3.0, 10, 10, 3.0, 6.14};
    TStateVector d{};
    ManifoldDerivatives(MakeManifoldConstants(p), segment, d, State(0, 1e6), 0);
    // With n = 1 the slot flow is the plane-slit law H³·P/(12·η·L); 12·10·3 = 360, and
    // 0.0254³·1e6/360 ≈ 0.0455196.
    EXPECT_TRUE(RelativelyNear(d[0], -0.0254 * 0.0254 * 0.0254 * 1e6 / 360, 1e-15));
    EXPECT_TRUE(RelativelyNear(d[0], -0.0455196, 1e-6));
}

TEST_F(EngineTest, GillCoefficientsAdvanceAConstantSlopeByStepTimesSlope) {
    // No inertia and no friction: P stays put, so dQ/dx is the same in all four stages.
    TAnalysisParameters p = DefaultCase();
    // Zero density removes inertia and zero VISc removes friction, so dP/dx is zero in every stage
    // and P comes back bit for bit; Q then moves along a straight line, and the Gill weights add
    // up to one step times the slope.
    p.density = 0;
    const TManifoldConstants c = MakeManifoldConstants(p);
    TSegmentProperties segment = DefaultStationOne();
    segment.VISc = 0;
    TStateVector d{};
    ManifoldDerivatives(c, segment, d, State(33, 161081.05), 0);

    TStateVector y = State(33, 161081.05);
    RungeKuttaGillStep(c, segment, 2, y, 0, 1.32);
    EXPECT_EQ(y[1], 161081.05);
    EXPECT_NEAR(y[0], 33 + 1.32 * d[0], 1e-10 * std::abs(1.32 * d[0]));

    TStateVector untouched = State(33, 161081.05);
    RungeKuttaGillStep(c, segment, 0, untouched, 0, 1.32);
    EXPECT_EQ(untouched, State(33, 161081.05));
}

TEST_F(EngineTest, SweepWritesTheFarStationsAndLeavesTheEntrance) {
    const TAnalysisParameters p = DefaultCase();
    TFlowSolution s;
    BuildDieProfile(p, s);
    InitialShearAndViscosity(p, s);
    // The sweep starts from the entrance pressure in P[1], which the first guess does not set.
    s.P[1] = 161081.05;
    const TFlowSolution before = s;
    SweepStations(p, s);
    // Station 1 is the boundary condition: the sweep reads it and writes only stations 2 to 51.
    EXPECT_EQ(s.Q[1], before.Q[1]);
    EXPECT_EQ(s.P[1], before.P[1]);
    EXPECT_TRUE(RelativelyNear(s.Q[2], 32.5056, 2e-6));
    // Q[51] is what is still flowing at the closed end, which a converged solve drives to zero.
    EXPECT_TRUE(RelativelyNear(s.Q[51], 5.05, 2e-3));  // the first sweep's remainder
    for (int i = 2; i <= 51; ++i) EXPECT_NE(s.P[i], 0.0) << "station " << i;
    EXPECT_EQ(s.VISc, before.VISc);  // a sweep changes no viscosity
}

struct SweepFaultCase {
    // A member pointer lets each case overwrite one parameter of an otherwise valid case.
    double TAnalysisParameters::*field;
    double value;
    double entrancePressure;
    const char* expectedMessage;
};

class SweepFaults : public EngineTest, public ::testing::WithParamInterface<SweepFaultCase> {};

TEST_P(SweepFaults, EndTheSweep) {
    const TAnalysisParameters good = DefaultCase();
    TFlowSolution s;
    BuildDieProfile(good, s);
    InitialShearAndViscosity(good, s);
    s.P[1] = GetParam().entrancePressure;
    // The profile and viscosity come from the valid parameters, so only the sweep meets the bad
    // value.
    TAnalysisParameters p = good;
    p.*GetParam().field = GetParam().value;
    EXPECT_EQ(testing::MathErrorMessage([&] { SweepStations(p, s); }), GetParam().expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(Cases, SweepFaults, ::testing::Values(
    SweepFaultCase{&TAnalysisParameters::powerLawIndex, 0, 161081.05, "0 による浮動小数点数除算"},
    SweepFaultCase{&TAnalysisParameters::referenceViscosity, 0, 161081.05, "0 による浮動小数点数除算"},
    // With n = 0.4, 1/n is not whole: a negative pressure is the logarithm of a negative number.
    SweepFaultCase{&TAnalysisParameters::powerLawIndex, 0.4, -1000, "不正な浮動小数点数演算命令"}));

// Two cases' first guesses, ready to sweep: the default case (1/n = 2 is whole)
// and one with n = 0.4 (1/n through the logarithm).
struct TwoCases {
    TAnalysisParameters parameters[2] = {DefaultCase(), DefaultCase()};
    TFlowSolution solutions[2];
    TwoCases() {
        parameters[1].powerLawIndex = 0.4;
        for (int k = 0; k < 2; ++k) {
            BuildDieProfile(parameters[k], solutions[k]);
            InitialShearAndViscosity(parameters[k], solutions[k]);
        }
        solutions[0].P[1] = 161081.05;
        // The n = 0.4 case gets its own entrance pressure, so the two sweeps do not share inputs.
        solutions[1].P[1] = 98000;
    }
    TSweepConstants Constants(int k) const { return FormSweepConstants(parameters[k]); }
    bool SweepBoth() {
        const TSweepConstants first = Constants(0), second = Constants(1);
        // Flags are cleared first so that ArithmeticFaultRaised afterwards reports only what the
        // paired sweep left behind.
        ClearArithmeticFaults();
        // Returns false when either case faults, as the fault tests below expect.
        return SweepStationsOfTwo(first, solutions[0], second, solutions[1]);
    }
};

TEST_F(EngineTest, TwoSweepsAtOnceAreEachTheSweepAlone) {
    TwoCases together, alone;
    ASSERT_TRUE(together.SweepBoth());
    EXPECT_FALSE(ArithmeticFaultRaised());
    for (int k = 0; k < 2; ++k) {
        SweepStations(alone.parameters[k], alone.solutions[k]);
        EXPECT_EQ(together.solutions[k].Q, alone.solutions[k].Q) << "case " << k;
        EXPECT_EQ(together.solutions[k].P, alone.solutions[k].P) << "case " << k;
    }
}

struct PairFaultCase {
    const char* name;
    int faultingCase;
    bool negativePressure;  // else a signalling NaN as the last station's position
};

class TwoSweepsWithAFault : public EngineTest, public ::testing::WithParamInterface<PairFaultCase> {};

// Either case faults: in a power that then throws (the logarithm of a negative
// pressure), or in the rounding of a position, which leaves nothing infinite
// behind and throws nothing. The flags cannot tell whose fault it is: the pair
// says so with clear flags, and each case swept alone then meets its own.
TEST_P(TwoSweepsWithAFault, AreLeftToEachSweepAlone) {
    const int bad = GetParam().faultingCase, good = 1 - bad;
    TwoCases cases, reference;
    // Both fixtures get the same fault so that reference stays an exact copy for comparison.
    for (TwoCases* c : {&cases, &reference}) {
        if (GetParam().negativePressure) {
            c->parameters[bad].powerLawIndex = 0.4;
            c->solutions[bad].P[1] = -1000;
        } else {
            c->solutions[bad].x[kSegmentCount] = std::numeric_limits<double>::signaling_NaN();
        }
    }
    // Snapshot to show that the failed pair leaves the faulting case's viscosity and entrance
    // pressure as they were.
    const TFlowSolution before = cases.solutions[bad];
    EXPECT_FALSE(cases.SweepBoth());
    EXPECT_FALSE(ArithmeticFaultRaised());
    EXPECT_EQ(cases.solutions[bad].VISc, before.VISc);
    EXPECT_EQ(cases.solutions[bad].P[1], before.P[1]);

    // The good case is swept again alone; its pressures must equal those of an untouched copy,
    // whatever the failed pair wrote into it.
    SweepStations(cases.parameters[good], cases.solutions[good]);
    SweepStations(reference.parameters[good], reference.solutions[good]);
    EXPECT_EQ(cases.solutions[good].P, reference.solutions[good].P);
    // Alone, the faulting case raises an invalid operation in both variants: the logarithm of a
    // negative pressure, or the signalling NaN position.
    EXPECT_EQ(testing::MathErrorMessage([&] { SweepStations(cases.parameters[bad], cases.solutions[bad]); }),
              "不正な浮動小数点数演算命令");
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoSweepsWithAFault, ::testing::Values(
    PairFaultCase{"firstThrows", 0, true}, PairFaultCase{"secondThrows", 1, true},
    PairFaultCase{"firstOnlyRaises", 0, false}, PairFaultCase{"secondOnlyRaises", 1, false}),
    [](const ::testing::TestParamInfo<PairFaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane
