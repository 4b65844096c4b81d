// Sweeps: grid order, the same figures on any number of threads, faults that
// stay in their own case, progress and cancellation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stop_token>
#include <vector>

#include "tests/core/engine/EngineTestSupport.h"
#include "study/OperatingRange.h"
#include "engine/ParameterNames.h"
#include "study/SweepGrid.h"

namespace fluvane {
namespace {


TSweepAxis Axis(const char* name, std::vector<double> values) {
    return {*ParameterIndexByShortName(name), std::move(values)};
}

// Equal figures, NaN equal to NaN and -0 told apart from 0: the same bits.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

::testing::AssertionResult SameFigures(const TCaseFigures& a, const TCaseFigures& b) {
    if (a.outcome == b.outcome && a.message == b.message && a.sweeps == b.sweeps &&
        SameBits(a.entrancePressure, b.entrancePressure) && SameBits(a.uniformity, b.uniformity) &&
        SameBits(a.qDiffMin, b.qDiffMin) && SameBits(a.qDiffMax, b.qDiffMax)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << OutcomeWord(a.outcome) << " '" << a.message << "' " << a.uniformity
                                         << " vs " << OutcomeWord(b.outcome) << " '" << b.message << "' "
                                         << b.uniformity;
}

TEST(SweepGrid, FirstAxisVariesSlowest) {
    const TSweepGrid grid{DefaultCase(), {Axis("Qin", {10, 20}), Axis("gamma", {0.1, 0.2, 0.3})}};
    ASSERT_EQ(grid.CaseCount(), 6u);
    const double expected[6][2] = {{10, 0.1}, {10, 0.2}, {10, 0.3}, {20, 0.1}, {20, 0.2}, {20, 0.3}};
    for (std::size_t index = 0; index < 6; ++index) {
        const TAnalysisParameters c = grid.CaseAt(index);
        EXPECT_EQ(c.inletFlowRate, expected[index][0]) << index;
        EXPECT_EQ(c.taperFactor, expected[index][1]) << index;
        EXPECT_EQ(c.endSlotLength, 2.5) << "an input that is not varied keeps its value";
    }
}

// Faults of every kind between healthy cases, on more threads than cores so that
// the workers interleave: each case's figures are those of the case solved alone
// in a fresh solution, so no worker ever sees another's fault or leftovers.
TEST(Sweep, FiguresDoNotDependOnThreadsAndFaultsStayInTheirCase) {
    const TSweepGrid grid{DefaultCase(),
                          {Axis("gamma", {0.1, 0.3, 0.5, 0.7}),
                           Axis("Pein", {6.14, 0, 5.0}),         // 0: division by zero
                           Axis("W", {66, 0, 40}),               // 0: invalid operation
                           Axis("Qin", {33, 1e300, 5})}};        // 1e300: overflow
    std::vector<TCaseFigures> alone;
    int healthy = 0;
    for (std::size_t index = 0; index < grid.CaseCount(); ++index) {
        auto solution = std::make_unique<TFlowSolution>();
        alone.push_back(SolveCase(grid.CaseAt(index), *solution));
        if (alone.back().outcome != CaseOutcome::Error) ++healthy;
    }
    ASSERT_GT(healthy, 20);
    ASSERT_LT(healthy, static_cast<int>(alone.size()) - 20);

    for (int threads : {1, 2, 5}) {
        TStudyOptions options;
        options.threads = threads;
        const std::vector<TCaseFigures> swept = RunSweep(grid, options);
        ASSERT_EQ(swept.size(), alone.size());
        for (std::size_t index = 0; index < swept.size(); ++index) {
            EXPECT_TRUE(SameFigures(swept[index], alone[index])) << "case " << index << ", " << threads << " threads";
        }
    }
}

// What a case keeps of its solve, by how the solve ended.
struct SolvedCase {
    const char* what;
    const char* input;  // changed from the default case ...
    double value;       // ... to this
    CaseOutcome outcome;
    int sweeps;
    const char* message;
};

class CaseKeeps : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(CaseKeeps, TheFiguresOfItsEnd) {
    const SolvedCase& c = GetParam();
    TAnalysisParameters parameters = DefaultCase();
    parameters.*kParameterFields[*ParameterIndexByShortName(c.input)] = c.value;
    auto solution = std::make_unique<TFlowSolution>();
    const TCaseFigures f = SolveCase(parameters, *solution);
    EXPECT_EQ(f.outcome, c.outcome) << c.what;
    EXPECT_EQ(f.message, c.message) << c.what;
    EXPECT_EQ(f.sweeps, c.sweeps) << c.what;
    const bool figures = c.outcome != CaseOutcome::Error;
    EXPECT_EQ(f.HasFigures(), figures) << c.what;
    EXPECT_EQ(std::isfinite(f.uniformity), figures) << c.what;
    EXPECT_EQ(std::isfinite(f.entrancePressure), figures) << c.what;
    if (figures) EXPECT_LE(f.qDiffMin, f.qDiffMax) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Ends, CaseKeeps, ::testing::Values(
    // A fault ends the case: its message and no figures.
    SolvedCase{"no width", "W", 0, CaseOutcome::Error, 0, "不正な浮動小数点数演算命令"},
    // The iteration gives up after its 40 sweeps: the last sweep's figures.
    SolvedCase{"too small an entrance", "Ain", 0.3, CaseOutcome::NotConverged, 40, ""}));

TEST(Sweep, ProgressCountsEveryCaseOnceInOrder) {
    const TSweepGrid grid{DefaultCase(), {Axis("gamma", {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7})}};
    std::vector<std::size_t> calls;
    TStudyOptions options;
    options.threads = 3;
    options.progress = [&calls](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, 7u);
        calls.push_back(done);
    };
    RunSweep(grid, options);
    EXPECT_EQ(calls, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(Sweep, CancellationLeavesTheRestNotRun) {
    const TSweepGrid grid{DefaultCase(), {Axis("Qin", std::vector<double>(40, 33.0))}};
    std::stop_source stop;
    TStudyOptions options;
    options.threads = 2;
    options.stop = stop.get_token();
    options.progress = [&stop](std::size_t done, std::size_t) {
        if (done == 5) stop.request_stop();
    };
    const std::vector<TCaseFigures> figures = RunSweep(grid, options);
    std::size_t run = 0;
    for (const TCaseFigures& f : figures) {
        if (f.outcome == CaseOutcome::NotRun) continue;
        ++run;
        EXPECT_EQ(f.outcome, CaseOutcome::Converged);
    }
    EXPECT_GE(run, 5u);
    EXPECT_LE(run, 6u) << "at most the case the other worker had started";
}

// One die over the flow rates and fluids it will meet: the worst converged
// case, with the failed ones counted apart and never taken for the worst.
TEST(OperatingRange, WorstConvergedCaseAndFailuresApart) {
    const TSweepGrid grid{DefaultCase(), {Axis("Qin", {10, 33, 60}), Axis("n", {0.3, 0.5, 0, 1})}};
    TStudyOptions options;
    options.threads = 2;
    const std::vector<TCaseFigures> figures = RunSweep(grid, options);
    const TOperatingRangeSummary summary = SummariseOperatingRange(figures);

    std::size_t converged = 0, errors = 0;
    double lowest = INFINITY;
    for (const TCaseFigures& f : figures) {
        if (f.outcome == CaseOutcome::Converged) {
            ++converged;
            lowest = std::min(lowest, f.uniformity);
        }
        if (f.outcome == CaseOutcome::Error) ++errors;
    }
    EXPECT_EQ(errors, 3u) << "n = 0 divides by zero at every flow rate";
    EXPECT_EQ(summary.errors, errors);
    EXPECT_EQ(summary.converged, converged);
    EXPECT_EQ(summary.converged + summary.notConverged + summary.errors, figures.size());
    ASSERT_TRUE(summary.worstCase.has_value());
    EXPECT_EQ(summary.worstUniformity, lowest);
    EXPECT_EQ(figures[*summary.worstCase].uniformity, lowest);
    EXPECT_EQ(figures[*summary.worstCase].outcome, CaseOutcome::Converged);
}

}  // namespace
}  // namespace fluvane
