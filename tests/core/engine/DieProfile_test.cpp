/*
 * Checks how the die geometry is laid out station by station from the analysis parameters:
 * BuildDieProfile fills position, gap, area, perimeter, hydraulic diameter and slot length for
 * stations 1 to kSegmentCount, while CavityArea and SlotLength give single values at a position.
 * Parameters that raise a floating-point fault stop the build at the first station, and
 * MathErrorMessage reports the fault.
 */
#include "engine/DieProfile.h"
#include "engine/StepsForTests.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

using testing::EngineTest;

TEST_F(EngineTest, DefaultProfileHasTheWorkedStationsAndGeometry) {
    TFlowSolution s;
    BuildDieProfile(DefaultCase(), s);
    for (int i = 1; i <= kSegmentCount; ++i) {
        // The spacing 1.32 is the width 66 divided over 50 stations, so x runs from 0 to 64.68.
        EXPECT_DOUBLE_EQ(s.x[i], 1.32 * (i - 1)) << "station " << i;
        EXPECT_EQ(s.H[i], 0.0254) << "station " << i;
    }
    EXPECT_EQ(s.x[1], 0.0);
    EXPECT_DOUBLE_EQ(s.x[50], 64.68);
    EXPECT_EQ(s.A[1], 3.0);
    EXPECT_EQ(s.Pe[1], 6.14);
    EXPECT_DOUBLE_EQ(s.Dh[1], 4 * 3.0 / 6.14);
    EXPECT_EQ(s.Ls[1], 3.0);
    // The slot length falls linearly from 3.0 to 2.5 across 66: at 64.68 it is 3.0 − 0.5 ·
    // 64.68/66 = 2.51.
    EXPECT_DOUBLE_EQ(s.Ls[50], 2.51);
    // The section keeps its shape: Dh shrinks with the square root of the area.
    EXPECT_DOUBLE_EQ(s.A[50], 3.0 * std::pow(0.02, 0.1));
    EXPECT_DOUBLE_EQ(s.Dh[50] / s.Dh[1], std::sqrt(s.A[50] / s.A[1]));
    // Only stations 1 to 50 are written.
    EXPECT_EQ(s.x[0], 0.0);
    EXPECT_EQ(s.A[51], 0.0);
}

TEST_F(EngineTest, ProfileLimitCases) {
    TAnalysisParameters p = DefaultCase();
    // γ = 0 makes the area factor 1 everywhere, and Lend = Lin makes the slot length constant.
    p.taperFactor = 0;
    p.endSlotLength = p.entranceSlotLength;
    TFlowSolution s;
    BuildDieProfile(p, s);
    for (int i = 1; i <= kSegmentCount; ++i) {
        EXPECT_EQ(s.A[i], 3.0);
        EXPECT_EQ(s.Pe[i], 6.14);
        EXPECT_EQ(s.Dh[i], s.Dh[1]);
        EXPECT_EQ(s.Ls[i], 3.0);
    }

    p.taperFactor = -0.1;  // a widening cavity is not rejected
    BuildDieProfile(p, s);
    EXPECT_GT(s.A[50], s.A[1]);
}

TEST_F(EngineTest, AreaAndSlotLengthAtTheEnds) {
    const TAnalysisParameters p = DefaultCase();
    EXPECT_EQ(CavityArea(p, 0), 3.0);
    EXPECT_EQ(CavityArea(p, 66.0), 0.0);
    EXPECT_EQ(SlotLength(p, 0), 3.0);
    EXPECT_EQ(SlotLength(p, 66.0), 2.5);
}

using testing::ParameterFaultCase;

class ProfileFaults : public EngineTest, public ::testing::WithParamInterface<ParameterFaultCase> {};

TEST_P(ProfileFaults, EndTheProfileAtTheFirstStation) {
    TAnalysisParameters p = DefaultCase();
    p.*GetParam().field = GetParam().value;
    TFlowSolution s;
    s.A[2] = -99;  // untouched: the fault stops the loop at station 1
    EXPECT_EQ(testing::MathErrorMessage([&] { BuildDieProfile(p, s); }), GetParam().expectedMessage);
    EXPECT_EQ(s.A[2], -99);
}

// A zero perimeter is reported as division by zero; a zero width or a zero area is reported as an
// invalid floating-point operation.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileFaults, ::testing::Values(
    ParameterFaultCase{&TAnalysisParameters::dieWidth, 0, "不正な浮動小数点数演算命令"},
    ParameterFaultCase{&TAnalysisParameters::entranceArea, 0, "不正な浮動小数点数演算命令"},
    ParameterFaultCase{&TAnalysisParameters::entrancePerimeter, 0, "0 による浮動小数点数除算"}));

}  // namespace
}  // namespace fluvane
