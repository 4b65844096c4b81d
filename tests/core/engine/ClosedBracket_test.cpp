// Cases whose false-position bracket closes to one representable entrance
// pressure before the remainder is small enough: the two sides then hold the
// same pressure and the straight line through them is undefined. Found on the
// grid γ 0.05 … 0.15 × Lend 2.3 … 2.7 (1000 × 1000 points) around the default
// case; all lie at Lend 2.582 … 2.589, and their grid neighbours converge.

#include <cmath>

#include "engine/SolveManifold.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

using testing::EngineTest;

struct ClosedBracketCase {
    const char* name;
    double taperFactor;
    double endSlotLength;
};

class ClosedBracket : public EngineTest, public ::testing::WithParamInterface<ClosedBracketCase> {};

// Some sweep starts from the very pressure of an earlier one: the common
// pressure of the closed bracket. The solve goes on from there to convergence,
// like its neighbours, instead of ending with a division by zero.
TEST_P(ClosedBracket, GoesOnFromTheCommonPressure) {
    TAnalysisParameters p = DefaultCase();
    p.taperFactor = GetParam().taperFactor;
    p.endSlotLength = GetParam().endSlotLength;
    TFlowSolution s;
    TIterationHistory history;
    SolveOutcome outcome = SolveOutcome::NotConverged;
    ASSERT_EQ(testing::MathErrorMessage([&] { outcome = SolveManifold(p, s, &history); }), "");
    EXPECT_EQ(outcome, SolveOutcome::Converged);
    EXPECT_FALSE(ArithmeticFaultRaised());

    bool repeatedPressure = false;
    for (int k = 1; k < history.sweepCount; ++k) {
        for (int j = 0; j < k; ++j) repeatedPressure |= history.entrancePressure[k] == history.entrancePressure[j];
    }
    EXPECT_TRUE(repeatedPressure);

    // A converged solve: the far end carries (almost) no flow, the outflows add
    // up to Qin, and the uniformity is that of its neighbours (0.937 … 0.941).
    EXPECT_LT(std::abs(s.Q[kSegmentCount + 1] / p.inletFlowRate), 1e-5);
    long double sum = 0;
    for (int i = 1; i <= kSegmentCount; ++i) sum += s.DelQ[i];
    EXPECT_NEAR(static_cast<double>(sum), p.inletFlowRate, 1e-9);
    EXPECT_GT(s.uniformity, 0.935);
    EXPECT_LT(s.uniformity, 0.943);
}

INSTANTIATE_TEST_SUITE_P(Grid, ClosedBracket, ::testing::Values(
    ClosedBracketCase{"gamma0_0502_Lend2_5887", 0.050200200200200204, 2.5886886886886886},
    ClosedBracketCase{"gamma0_0573_Lend2_5883", 0.057307307307307306, 2.5882882882882883},
    ClosedBracketCase{"gamma0_0700_Lend2_5875", 0.07002002002002002, 2.5874874874874876},
    ClosedBracketCase{"gamma0_1445_Lend2_5827", 0.1444944944944945, 2.582682682682683},
    ClosedBracketCase{"gamma0_1499_Lend2_5823", 0.1498998998998999, 2.582282282282282}),
    [](const ::testing::TestParamInfo<ClosedBracketCase>& info) { return std::string(info.param.name); });

struct BracketStep {
    const char* name;
    TBracketSide surplus;
    TBracketSide deficit;
    double next;  // worked out by hand
};

class NextPressure : public EngineTest, public ::testing::WithParamInterface<BracketStep> {};

// The step itself, with no fault flag left behind by its guard.
TEST_P(NextPressure, IsTheZeroOfTheLineOrTheCommonPressure) {
    EXPECT_EQ(NextBracketedEntrancePressure(GetParam().surplus, GetParam().deficit), GetParam().next);
    EXPECT_FALSE(ArithmeticFaultRaised());
}

INSTANTIATE_TEST_SUITE_P(Sides, NextPressure, ::testing::Values(
    // The line through (100 Pa, +2) and (200 Pa, −2) crosses zero at 150 Pa.
    BracketStep{"line", {2, 100}, {-2, 200}, 150},
    BracketStep{"samePressure", {0.5, 174618.25}, {-0.25, 174618.25}, 174618.25},
    BracketStep{"samePressureAndRemainder", {0.5, 174618.25}, {0.5, 174618.25}, 174618.25},
    BracketStep{"sameRemainder", {0.5, 100}, {0.5, 300}, 200}),
    [](const ::testing::TestParamInfo<BracketStep>& info) { return std::string(info.param.name); });

// A zero slope from other causes is no closed bracket: its division still ends
// the step with the division-by-zero error.
TEST_F(EngineTest, OtherFaultsOfTheStepKeepTheirError) {
    const TBracketSide surplus{5e-324, 0};
    const TBracketSide deficit{-5e-324, 1e300};
    EXPECT_EQ(testing::MathErrorMessage([&] { NextBracketedEntrancePressure(surplus, deficit); }),
              "0 による浮動小数点数除算");
}

}  // namespace
}  // namespace fluvane
