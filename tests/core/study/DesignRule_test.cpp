// The uniform-flow design, checked with the full solve of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "study/DesignRule.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "study/OperatingRange.h"
#include "engine/ParameterNames.h"
#include "study/SweepGrid.h"

namespace fluvane {
namespace {

using testing::RelativelyNear;

struct Geometry {
    const char* name;
    double Ain, Pein, Lin, W, H;
};

constexpr Geometry kGeometries[] = {
    {"default", 3, 6.14, 3, 66, 0.0254},
    {"small", 1, 3.545, 2, 30, 0.02},
    {"wide", 10, 11.21, 5, 150, 0.05},
    {"flatCavity", 5, 9, 4, 100, 0.03},   // a perimeter far from a circle's
    {"narrowGap", 8, 10.03, 3, 40, 0.015},
};

TAnalysisParameters CaseOf(const Geometry& g, double n) {
    TAnalysisParameters p = DefaultCase();
    p.entranceArea = g.Ain;
    p.entrancePerimeter = g.Pein;
    p.entranceSlotLength = g.Lin;
    p.dieWidth = g.W;
    p.slotGap = g.H;
    p.powerLawIndex = n;
    return p;
}

struct DesignCase {
    Geometry geometry;
    double n;
};

std::vector<DesignCase> AllDesignCases() {
    std::vector<DesignCase> cases;
    for (const Geometry& g : kGeometries) {
        for (double n : {0.3, 0.35, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}) cases.push_back({g, n});
    }
    return cases;
}

void PrintTo(const DesignCase& c, std::ostream* out) { *out << c.geometry.name << " die, n = " << c.n; }

class UniformFlowDesign : public ::testing::TestWithParam<DesignCase> {};

// The solve holds each of its 50 segments' properties fixed, so even the ideal
// taper cannot reach 1; 0.998 is what the rule must give everywhere. The rule's
// entrance pressure, from the continuous flow, is what the solve needs too.
TEST_P(UniformFlowDesign, EvensTheOutflowWithoutInertia) {
    const TAnalysisParameters p = CaseOf(GetParam().geometry, GetParam().n);
    const TUniformFlowDesign design = DesignUniformFlow(p);
    ASSERT_TRUE(design.exists) << design.reason;
    EXPECT_NEAR(design.continuousTaperFactor, 2 * p.powerLawIndex / (3 * p.powerLawIndex + 1), 1e-15);
    EXPECT_GT(design.taperFactor, design.continuousTaperFactor);

    TFlowSolution solution;
    const TCaseFigures f = SolveCase(WithoutInertia(DesignedCase(p, design)), solution);
    ASSERT_EQ(f.outcome, CaseOutcome::Converged) << f.message;
    EXPECT_GE(f.uniformity, 0.998);
    EXPECT_TRUE(RelativelyNear(f.entrancePressure, design.entrancePressure, 2e-3));
}

INSTANTIATE_TEST_SUITE_P(Geometries, UniformFlowDesign, ::testing::ValuesIn(AllDesignCases()),
                         [](const ::testing::TestParamInfo<DesignCase>& info) {
                             return std::string(info.param.geometry.name) + "_n" +
                                    std::to_string(static_cast<int>(std::lround(info.param.n * 100)));
                         });

// η0, γ0 and Qin cancel out of the rule: one die serves every flow rate and
// consistency of the fluid it was designed for, as long as inertia is small.
TEST(UniformFlowDesign, HoldsOverFlowRatesAndConsistencies) {
    const TAnalysisParameters p = DefaultCase();
    const TUniformFlowDesign design = DesignUniformFlow(p);
    ASSERT_TRUE(design.exists);
    TAnalysisParameters other = p;
    other.referenceViscosity = 0.5;
    other.referenceShearRate = 100;
    other.inletFlowRate = 3;
    const TUniformFlowDesign same = DesignUniformFlow(other);
    EXPECT_EQ(same.taperFactor, design.taperFactor);
    EXPECT_EQ(same.endSlotLength, design.endSlotLength);

    const TSweepGrid range{WithoutInertia(DesignedCase(p, design)),
                           {{*ParameterIndexByShortName("Qin"), {3, 33, 300}},
                            {*ParameterIndexByShortName("eta0"), {0.5, 10, 200}}}};
    const TOperatingRangeSummary summary = SummariseOperatingRange(RunSweep(range, TStudyOptions{}));
    EXPECT_EQ(summary.converged, 9u);
    EXPECT_GE(summary.worstUniformity, 0.998);
}

TEST(UniformFlowDesign, NoneWhenTheLandWouldHaveToDropBelowZero) {
    TAnalysisParameters p = CaseOf({"long", 2, 6, 6, 200, 0.04}, 0.3);
    const TUniformFlowDesign design = DesignUniformFlow(p);
    EXPECT_FALSE(design.exists);
    EXPECT_NE(design.reason.find("No uniform-flow design: the land would have to drop by 6.68845 cm"),
              std::string::npos)
        << design.reason;
    EXPECT_NE(design.reason.find("Lin = 6 cm (Lend would be -0.68845"), std::string::npos) << design.reason;
}

TEST(UniformFlowDesign, NoneForInputsTheRuleCannotUse) {
    const struct {
        double TAnalysisParameters::*field;
        double value;
        const char* name;
    } cases[] = {
        {&TAnalysisParameters::powerLawIndex, 0, "n"},
        {&TAnalysisParameters::entranceArea, -3, "Ain"},
        {&TAnalysisParameters::slotGap, NAN, "H"},
        {&TAnalysisParameters::frictionShapeFactor, 0, "lambda"},
    };
    for (const auto& c : cases) {
        TAnalysisParameters p = DefaultCase();
        p.*c.field = c.value;
        const TUniformFlowDesign design = DesignUniformFlow(p);
        EXPECT_FALSE(design.exists) << c.name;
        EXPECT_NE(design.reason.find(std::string("needs a positive ") + c.name), std::string::npos) << design.reason;
    }
}

// The taper correction for the 50 frozen segments, a number of the grid alone.
TEST(UniformFlowDesign, SegmentCorrectionIsAboutThreeHundredths) {
    EXPECT_NEAR(SegmentTaperCorrection(), 0.033863, 5e-6);
}

}  // namespace
}  // namespace fluvane
