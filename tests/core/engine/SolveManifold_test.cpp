#include "engine/SolveManifold.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

using testing::EngineTest;
using testing::RelativelyNear;

TEST_F(EngineTest, DefaultCaseConvergesInTheSixthSweep) {
    TFlowSolution s;
    TIterationHistory history;
    ASSERT_EQ(SolveManifold(DefaultCase(), s, &history), SolveOutcome::Converged);

    EXPECT_TRUE(RelativelyNear(history.initialEntrancePressure, 161081.05, 1e-7));
    ASSERT_EQ(history.sweepCount, 6);
    const double expectedRemainders[] = {5.05, -1.11, 0.148, -0.0101, 0.00096, 0.000046};
    const double precision[] = {2e-3, 5e-3, 3e-3, 5e-3, 5e-3, 2e-2};
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(RelativelyNear(history.remainder[k], expectedRemainders[k], precision[k])) << "sweep " << k + 1;
    }
    // Sweep 1 has no bracket: a plain step of a tenth of the first guess.
    EXPECT_EQ(history.entrancePressure[0], history.initialEntrancePressure);
    EXPECT_DOUBLE_EQ(history.entrancePressure[1], 1.1 * history.initialEntrancePressure);
    EXPECT_TRUE(RelativelyNear(history.entrancePressure[1], 177189, 1e-5));

    EXPECT_TRUE(RelativelyNear(s.P[1], 174618, 3e-6));
    EXPECT_TRUE(RelativelyNear(s.outflowStdDev, 0.0525, 1e-3));
    EXPECT_TRUE(RelativelyNear(s.uniformity, 0.9204, 1e-4));
    EXPECT_TRUE(RelativelyNear(s.QDiff[1], -11.97, 1e-3));
    EXPECT_TRUE(RelativelyNear(s.QDiff[50], 15.44, 1e-3));
}

TEST_F(EngineTest, ConvergedOutflowsAddUpToTheInletFlow) {
    TFlowSolution s;
    SolveManifold(DefaultCase(), s);
    EXPECT_EQ(s.Q[1], 33.0);
    long double sum = 0;
    for (int i = 1; i <= kSegmentCount; ++i) sum += s.DelQ[i];
    EXPECT_NEAR(static_cast<double>(sum), 33.0, 1e-12);
    // The last sweep started from the previous estimate; P[1] holds the new one.
    EXPECT_NE(s.P[1], 0.0);
    EXPECT_LT(std::abs(s.Q[51] / 33.0), 1e-5);
}

struct OneSidedCase {
    const char* name;
    double entranceArea;
    double endSlotLength;
    double remainderSign;  // of every sweep, and the direction the pressure moves
};

class GivingUp : public EngineTest, public ::testing::WithParamInterface<OneSidedCase> {};

// Without a bracket the entrance pressure moves monotonically: 9 steps of 0.1 P0,
// then 10 each of 0.01, 0.001 and 0.0001 P0, and sweep 40 is the last.
TEST_P(GivingUp, AfterFortySweepsOfOneSign) {
    TAnalysisParameters p = DefaultCase();
    p.entranceArea = GetParam().entranceArea;
    p.endSlotLength = GetParam().endSlotLength;
    TFlowSolution s;
    s.QDiff[7] = 12345;  // what an earlier run left
    TIterationHistory history;
    ASSERT_EQ(SolveManifold(p, s, &history), SolveOutcome::NotConverged);

    ASSERT_EQ(history.sweepCount, kMaxSweeps);
    const double sign = GetParam().remainderSign;
    for (int k = 0; k < kMaxSweeps; ++k) EXPECT_GT(sign * history.remainder[k], 0.0) << "sweep " << k + 1;
    const double P0 = history.initialEntrancePressure;
    EXPECT_NEAR(history.entrancePressure[9], (1 + sign * 0.9) * P0, 1e-9 * P0);
    EXPECT_NEAR(history.entrancePressure[10], (1 + sign * 0.91) * P0, 1e-9 * P0);
    EXPECT_NEAR(history.entrancePressure[39], (1 + sign * 1.011) * P0, 1e-9 * P0);
    EXPECT_EQ(s.P[1], history.entrancePressure[39]);

    // The uniformity figures describe the last sweep's outflows, not an earlier run.
    long double sum = 0;
    for (int i = 1; i <= kSegmentCount; ++i) sum += s.DelQ[i];
    const double mean = static_cast<double>(sum / kSegmentCount);
    EXPECT_DOUBLE_EQ(s.QDiff[7], (s.DelQ[7] / (33.0 / 50) - 1) * 100);
    EXPECT_DOUBLE_EQ(s.uniformity, 1 - StandardDeviation(kSegmentCount, s.DelQ.data(), mean) / mean);
}

INSTANTIATE_TEST_SUITE_P(Cases, GivingUp, ::testing::Values(
    // A long far-end land holds the flow back: too little leaves at any pressure reached.
    OneSidedCase{"everyRemainderPositive", 0.6, 12.5, +1},
    // A cavity this small recovers so much pressure that too much always leaves.
    OneSidedCase{"everyRemainderNegative", 0.3, 2.5, -1}),
    [](const ::testing::TestParamInfo<OneSidedCase>& info) { return std::string(info.param.name); });

class GivingUpWithoutFlow : public EngineTest, public ::testing::WithParamInterface<double> {};

// No flow at all: every outflow is 0 and the even share is 0, so the uniformity
// figures are 0/0. The solve still gives up like any other, and those figures
// keep what they held before it.
TEST_P(GivingUpWithoutFlow, KeepsTheEarlierUniformityFigures) {
    TAnalysisParameters p = DefaultCase();
    p.inletFlowRate = 0;
    p.powerLawIndex = GetParam();
    TFlowSolution s;
    for (int i = 1; i <= kSegmentCount; ++i) s.QDiff[i] = i - 0.5;
    s.outflowStdDev = 0.25;
    s.uniformity = 0.75;
    const TFlowSolution before = s;
    EXPECT_EQ(SolveManifold(p, s), SolveOutcome::NotConverged);
    EXPECT_EQ(s.QDiff, before.QDiff);
    EXPECT_EQ(s.outflowStdDev, 0.25);
    EXPECT_EQ(s.uniformity, 0.75);
    EXPECT_FALSE(ArithmeticFaultRaised());
}

INSTANTIATE_TEST_SUITE_P(PowerLawIndex, GivingUpWithoutFlow, ::testing::Values(1.0, 1.5, 2.0, 3.0));

TEST_F(EngineTest, GivingUpWithBracketsInBetween) {
    TAnalysisParameters p = DefaultCase();
    p.frictionShapeFactor = 10000;
    TFlowSolution s;
    TIterationHistory history;
    EXPECT_EQ(SolveManifold(p, s, &history), SolveOutcome::NotConverged);
    EXPECT_EQ(history.sweepCount, kMaxSweeps);
}

TEST_F(EngineTest, StandardDeviationDividesByTheCount) {
    const double values[] = {0, 1, 2, 3};  // 1-based
    EXPECT_DOUBLE_EQ(StandardDeviation(3, values, 2), std::sqrt(2.0 / 3.0));
    const double equal[] = {0, 0.66, 0.66, 0.66};
    EXPECT_EQ(StandardDeviation(3, equal, 0.66), 0.0);
}

struct SolveFaultCase {
    const char* name;
    double TAnalysisParameters::*field;
    double value;
    const char* expectedMessage;
};

class SolveFaults : public EngineTest, public ::testing::WithParamInterface<SolveFaultCase> {};

TEST_P(SolveFaults, EndTheSolveWithTheirMessage) {
    TAnalysisParameters p = DefaultCase();
    p.*GetParam().field = GetParam().value;
    if (GetParam().field == &TAnalysisParameters::entranceSlotLength) p.endSlotLength = 0;
    TFlowSolution s;
    EXPECT_EQ(testing::MathErrorMessage([&] { SolveManifold(p, s); }), GetParam().expectedMessage);
    // The next solve starts clean.
    EXPECT_EQ(SolveManifold(DefaultCase(), s), SolveOutcome::Converged);
}

INSTANTIATE_TEST_SUITE_P(Cases, SolveFaults, ::testing::Values(
    SolveFaultCase{"W0", &TAnalysisParameters::dieWidth, 0, "不正な浮動小数点数演算命令"},
    SolveFaultCase{"Ain0", &TAnalysisParameters::entranceArea, 0, "不正な浮動小数点数演算命令"},
    SolveFaultCase{"Pein0", &TAnalysisParameters::entrancePerimeter, 0, "0 による浮動小数点数除算"},
    SolveFaultCase{"Qin0", &TAnalysisParameters::inletFlowRate, 0, "0 による浮動小数点数除算"},
    SolveFaultCase{"n0", &TAnalysisParameters::powerLawIndex, 0, "0 による浮動小数点数除算"},
    SolveFaultCase{"eta0", &TAnalysisParameters::referenceViscosity, 0, "0 による浮動小数点数除算"},
    // A zero land length also makes the first-guess pressure zero: P/Ls is 0/0.
    SolveFaultCase{"slotLength0", &TAnalysisParameters::entranceSlotLength, 0, "不正な浮動小数点数演算命令"},
    SolveFaultCase{"H0", &TAnalysisParameters::slotGap, 0, "0 による浮動小数点数除算"},
    SolveFaultCase{"tinyH", &TAnalysisParameters::slotGap, 1e-200, "浮動小数点数のオーバーフロー"}),
    [](const ::testing::TestParamInfo<SolveFaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane
