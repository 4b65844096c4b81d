// A case as a data file or the form's fields hold it once written.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/Errors.h"
#include "engine/ParameterNames.h"
#include "study/WrittenCase.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {


TEST(WrittenValue, AValueWrittenShortestReadsBackAsItself) {
    for (double value : {0.1, 0.5, -0.0, 66.0, 3.0, 0.0254, 1e-3}) {
        EXPECT_EQ(WrittenValue(value), value) << value;
    }
}

TEST(WrittenValue, AValueWhoseTextCannotBeReadStaysAsItIs) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(WrittenValue(infinity), infinity);
    EXPECT_TRUE(std::isnan(WrittenValue(std::numeric_limits<double>::quiet_NaN())));
}

// The default case's inputs read back as themselves, so writing them changes
// nothing, and the figures are those of a solve of the case.
TEST(SolveAsWritten, TheDefaultCaseKeepsItsValuesAndFigures) {
    auto workspace = std::make_unique<TFlowSolution>();
    const TWrittenCase written = SolveAsWritten(DefaultCase(), *workspace);
    for (int k = 0; k < kParameterCount; ++k)
        EXPECT_EQ(written.parameters.*kParameterFields[k], DefaultCase().*kParameterFields[k]) << k;
    auto fresh = std::make_unique<TFlowSolution>();
    const TCaseFigures solved = SolveCase(DefaultCase(), *fresh);
    EXPECT_EQ(written.figures.outcome, CaseOutcome::Converged);
    EXPECT_EQ(written.figures.sweeps, solved.sweeps);
    EXPECT_EQ(written.figures.uniformity, solved.uniformity);
    EXPECT_EQ(written.figures.entrancePressure, solved.entrancePressure);
}

// Only the inputs listed are written; one that cannot be (NaN here) is refused
// when the whole case is written, and left alone when it is not listed.
TEST(SolveAsWritten, OnlyTheListedInputsAreWritten) {
    TAnalysisParameters parameters = DefaultCase();
    parameters.density = std::numeric_limits<double>::quiet_NaN();
    auto workspace = std::make_unique<TFlowSolution>();
    EXPECT_THROW(SolveAsWritten(parameters, *workspace), EFluvaneError);
    const int taper = *ParameterIndexByShortName("gamma");
    const TWrittenCase written = SolveAsWritten(parameters, {taper}, *workspace);
    EXPECT_EQ(written.parameters.taperFactor, parameters.taperFactor);
    EXPECT_TRUE(std::isnan(written.parameters.density));
}

}  // namespace
}  // namespace fluvane
