// The optimiser against a plain grid over the same box.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "tests/core/engine/EngineTestSupport.h"
#include "engine/FlowSolution.h"
#include "study/Optimiser.h"
#include "engine/ParameterNames.h"
#include "study/SweepGrid.h"

namespace fluvane {
namespace {


constexpr int kGridSide = 41;

int Input(const char* name) { return *ParameterIndexByShortName(name); }

// The default case, with its inertia, over the given inputs.
TOptimiseProblem Problem(std::vector<TBoundsAxis> axes, std::optional<double> maxEntrancePressure = std::nullopt) {
    TOptimiseProblem problem;
    problem.base = DefaultCase();
    problem.axes = std::move(axes);
    problem.maxEntrancePressure = maxEntrancePressure;
    return problem;
}

std::vector<double> EvenlySpaced(double low, double high) {
    std::vector<double> values;
    for (int k = 0; k < kGridSide; ++k) values.push_back(low + (high - low) * k / (kGridSide - 1));
    return values;
}

// The figures of a 41 × 41 grid over the box.
std::vector<TCaseFigures> GridFigures(const TOptimiseProblem& problem) {
    TSweepGrid grid{problem.base, {}};
    for (const TBoundsAxis& axis : problem.axes) grid.axes.push_back({axis.parameter, EvenlySpaced(axis.low, axis.high)});
    return RunSweep(grid, TStudyOptions{});
}

// The chosen inputs of the best case, in the order of the axes.
std::vector<double> ChosenValues(const TOptimiseProblem& problem, const TOptimiseResult& result) {
    std::vector<double> values;
    for (const TBoundsAxis& axis : problem.axes) values.push_back(result.best.*kParameterFields[axis.parameter]);
    return values;
}

// Its best feasible uniformity: converged, and within the cap.
double GridBest(const std::vector<TCaseFigures>& figures, std::optional<double> maxEntrancePressure) {
    double best = -INFINITY;
    for (const TCaseFigures& f : figures) {
        if (f.outcome != CaseOutcome::Converged) continue;
        if (maxEntrancePressure && f.entrancePressure > *maxEntrancePressure) continue;
        best = std::max(best, f.uniformity);
    }
    return best;
}

struct BoxCase {
    const char* name;
    TBoundsAxis gamma, endLand;
    std::vector<std::optional<double>> maxEntrancePressures;  // Pa; each a search of its own
};

class OptimiserBeatsTheGrid : public ::testing::TestWithParam<BoxCase> {};

TEST_P(OptimiserBeatsTheGrid, InFarFewerSolves) {
    const std::vector<TCaseFigures> grid = GridFigures(Problem({GetParam().gamma, GetParam().endLand}));
    for (const std::optional<double>& cap : GetParam().maxEntrancePressures) {
        const TOptimiseProblem problem = Problem({GetParam().gamma, GetParam().endLand}, cap);
        const TOptimiseResult result = Optimise(problem, TStudyOptions{});
        ASSERT_TRUE(result.found);
        const double gridBest = GridBest(grid, cap);
        EXPECT_GE(result.bestFigures.uniformity, gridBest - 1e-9);
        EXPECT_LE(result.solves, 400);
        std::cout << "[ optimiser ] " << GetParam().name << (cap ? ", capped" : "") << ": uniformity "
                  << result.bestFigures.uniformity << " in " << result.solves
                  << " solves; 41 x 41 grid best " << gridBest << " in 1681 solves\n";

        EXPECT_EQ(result.bestFigures.outcome, CaseOutcome::Converged);
        if (cap) {
            EXPECT_LE(result.bestFigures.entrancePressure, *cap);
        }
        const std::vector<double> chosen = ChosenValues(problem, result);
        for (std::size_t k = 0; k < problem.axes.size(); ++k) {
            EXPECT_GE(chosen[k], problem.axes[k].low);
            EXPECT_LE(chosen[k], problem.axes[k].high);
        }
        TAnalysisParameters others = result.best;
        for (const TBoundsAxis& axis : problem.axes) {
            others.*kParameterFields[axis.parameter] = problem.base.*kParameterFields[axis.parameter];
        }
        for (int k = 0; k < kParameterCount; ++k) {
            EXPECT_EQ(others.*kParameterFields[k], problem.base.*kParameterFields[k]) << kParameterNames[k].shortName;
        }
    }
}

// The default case with its inertia, over γ and Lend.
INSTANTIATE_TEST_SUITE_P(Boxes, OptimiserBeatsTheGrid, ::testing::Values(
    // Holds the uniform-flow design, one of the starting points; under a cap
    // that cuts the best off, the best lies on the cap.
    BoxCase{"aroundTheDesign", {Input("gamma"), 0.05, 0.6}, {Input("Lend"), 2.3, 3.0}, {std::nullopt, 180000.0}},
    // Leaves the design out: the best lies on the edge γ = 0.3.
    BoxCase{"withoutTheDesign", {Input("gamma"), 0.0, 0.3}, {Input("Lend"), 2.0, 3.0}, {std::nullopt}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(Optimiser, StartsFromTheDesignTheCentreAndTheCase) {
    const TOptimiseProblem problem = Problem({{Input("gamma"), 0.05, 0.6}, {Input("Lend"), 2.3, 3.0}});
    const std::vector<std::vector<double>> starts = StartingPoints(problem);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0][0], 0.4271, 1e-4);
    EXPECT_NEAR(starts[0][1], 2.8365, 1e-4);
    EXPECT_DOUBLE_EQ(starts[1][0], 0.325);
    EXPECT_DOUBLE_EQ(starts[1][1], 2.65);
    EXPECT_EQ(starts[2], (std::vector<double>{0.1, 2.5}));
}

TEST(Optimiser, SameResultOnOneThreadOrMany) {
    const TOptimiseProblem problem = Problem({{Input("gamma"), 0.0, 0.3}, {Input("Lend"), 2.0, 3.0}});
    TStudyOptions one, many;
    one.threads = 1;
    many.threads = 3;
    const TOptimiseResult a = Optimise(problem, one), b = Optimise(problem, many);
    EXPECT_EQ(ChosenValues(problem, a), ChosenValues(problem, b));
    EXPECT_EQ(a.bestFigures.uniformity, b.bestFigures.uniformity);
    EXPECT_EQ(a.solves, b.solves);
}

// Cases that fail or break the cap are never the best, however uniform.
TEST(Optimiser, FindsNothingWhenNoCaseIsFeasible) {
    const TOptimiseResult underCap =
        Optimise(Problem({{Input("gamma"), 0.05, 0.6}, {Input("Lend"), 2.3, 3.0}}, 1000.0), TStudyOptions{});
    EXPECT_FALSE(underCap.found);
    EXPECT_GT(underCap.solves, 0);
    // The lowest entrance pressure it met is kept, above the cap, with the case that gives it.
    ASSERT_TRUE(underCap.lowestPressure.has_value());
    EXPECT_GT(underCap.lowestPressureFigures.entrancePressure, 1000.0);
    auto workspace = std::make_unique<TFlowSolution>();
    EXPECT_EQ(SolveCase(*underCap.lowestPressure, *workspace).entrancePressure,
              underCap.lowestPressureFigures.entrancePressure);

    // A negative perimeter gives a negative cavity shear rate: an invalid power in every case.
    const TOptimiseResult allErrors = Optimise(Problem({{Input("Pein"), -2, -1}}), TStudyOptions{});
    EXPECT_FALSE(allErrors.found);
    EXPECT_GT(allErrors.solves, 1);
    EXPECT_FALSE(allErrors.lowestPressure.has_value());
}

// The window's Cancel: a stop request ends every search at its next solve,
// and the best case met until then is kept. Progress counts each solve once.
TEST(Optimiser, AStopRequestKeepsTheBestSoFar) {
    const TOptimiseProblem problem = Problem({{Input("gamma"), 0.05, 0.6}, {Input("Lend"), 2.3, 3.0}});
    const TOptimiseResult whole = Optimise(problem, TStudyOptions{});
    for (int threads : {1, 3}) {
        std::stop_source stop;
        std::vector<std::size_t> counts;
        TStudyOptions options;
        options.threads = threads;
        options.stop = stop.get_token();
        options.progress = [&](std::size_t done, std::size_t) {
            counts.push_back(done);
            if (done == 10) stop.request_stop();
        };
        const TOptimiseResult stopped = Optimise(problem, options);
        EXPECT_LE(stopped.solves, 10 + threads) << threads;  // a solve under way on each thread finishes
        EXPECT_LT(stopped.solves, whole.solves / 4);
        EXPECT_EQ(counts.size(), std::size_t(stopped.solves));
        for (std::size_t k = 0; k < counts.size(); ++k) EXPECT_EQ(counts[k], k + 1);
        ASSERT_TRUE(stopped.found);
        EXPECT_LE(stopped.bestFigures.uniformity, whole.bestFigures.uniformity);
    }
}

}  // namespace
}  // namespace fluvane
