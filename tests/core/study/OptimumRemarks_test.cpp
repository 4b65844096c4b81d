// What the optimiser's answer adds to the best case: an input on a bound, the
// entrance pressure on the cap, or, when nothing met the cap, the lowest
// entrance pressure reached.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ParameterNames.h"
#include "study/OptimumRemarks.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

int Input(const char* name) { return *ParameterIndexByShortName(name); }

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Value(int parameter, double value) {
    return std::string(kParameterNames[parameter].shortName) + " = " + Number(value);
}

// γ in 0.05 … 0.6 and Lend in 2.3 … 3.0, under a cap of 2.5 MPa when given.
TOptimiseProblem Problem(std::optional<double> capPa = std::nullopt) {
    TOptimiseProblem problem;
    problem.base = DefaultCase();
    problem.axes = {{Input("gamma"), 0.05, 0.6}, {Input("Lend"), 2.3, 3.0}};
    problem.maxEntrancePressure = capPa;
    return problem;
}

TOptimiseResult Found(double gamma, double lend, double pressurePa) {
    TOptimiseResult result;
    result.found = true;
    result.best = DefaultCase();
    result.best.taperFactor = gamma;
    result.best.endSlotLength = lend;
    result.bestFigures.outcome = CaseOutcome::Converged;
    result.bestFigures.uniformity = 0.99;
    result.bestFigures.entrancePressure = pressurePa;
    return result;
}

struct RemarkCase {
    const char* name;
    double gamma, lend, pressurePa;
    std::optional<double> capPa;
    std::vector<std::string> remarks;
};

class OptimumRemarksFor : public ::testing::TestWithParam<RemarkCase> {};

TEST_P(OptimumRemarksFor, TheBestCase) {
    const RemarkCase& c = GetParam();
    EXPECT_EQ(OptimumRemarks(Problem(c.capPa), Found(c.gamma, c.lend, c.pressurePa), Number, Value), c.remarks);
}

// The reach of a bound is 1e-4 of the span: 5.5e-5 for γ, 7e-5 for Lend; of the cap 1e-3 below it.
INSTANTIATE_TEST_SUITE_P(Cases, OptimumRemarksFor, ::testing::Values(
    RemarkCase{"free", 0.3, 2.6, 2e6, std::nullopt, {}},
    RemarkCase{"gammaJustBelowTheUpperBound", 0.599997, 2.6, 2e6, std::nullopt,
               {"gamma = 0.599997 lies on its upper bound 0.6: a more uniform case may lie beyond it."}},
    RemarkCase{"gammaOutOfReachOfTheUpperBound", 0.5999, 2.6, 2e6, std::nullopt, {}},
    RemarkCase{"bothOnBounds", 0.05, 2.30005, 2e6, std::nullopt,
               {"gamma = 0.05 lies on its lower bound 0.05: a more uniform case may lie beyond it.",
                "Lend = 2.30005 lies on its lower bound 2.3: a more uniform case may lie beyond it."}},
    RemarkCase{"onTheCap", 0.3, 2.6, 2.4990e6, 2.5e6,
               {"The entrance pressure 2.499 MPa lies on the cap 2.5 MPa: a higher cap may give a more uniform case."}},
    RemarkCase{"belowTheCap", 0.3, 2.6, 2.49e6, 2.5e6, {}}),
    [](const ::testing::TestParamInfo<RemarkCase>& info) { return std::string(info.param.name); });

TEST(OptimumRemarks, NothingWithinTheCapNamesTheLowestPressureReached) {
    TOptimiseResult result;
    result.lowestPressure = DefaultCase();
    result.lowestPressure->taperFactor = 0.2;
    result.lowestPressure->endSlotLength = 2.4;
    result.lowestPressureFigures.outcome = CaseOutcome::Converged;
    result.lowestPressureFigures.entrancePressure = 3.1e6;
    EXPECT_EQ(OptimumRemarks(Problem(2.5e6), result, Number, Value),
              std::vector<std::string>{
                  "The lowest entrance pressure reached was 3.1 MPa, at gamma = 0.2, Lend = 2.4 (the cap is 2.5 MPa)."});
    // No case converged: nothing to name.
    EXPECT_TRUE(OptimumRemarks(Problem(2.5e6), TOptimiseResult{}, Number, Value).empty());
}

}  // namespace
}  // namespace fluvane
