// A locale change on the window's thread while a run or a study works on
// another: the worker took its decimal separator when it started, so nothing
// it writes, reads back or computes changes. Each test flips the program's
// separator between "." and "," for as long as the work runs, and compares
// with the same work done while nothing flips.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ParameterNames.h"
#include "run/CalculationRun.h"
#include "run/DefaultCase.h"
#include "study/Optimiser.h"
#include "study/WrittenCase.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/support/SeparatorGuard.h"
#include "tests/core/support/TempDirectory.h"
#include "textfiles/DecimalSeparator.h"

namespace fluvane {
namespace {

// Runs work on a thread of its own while this thread changes the program's
// separator as often as it can; the work's result, and how often it changed.
template <class Work>
auto WhileTheSeparatorFlips(Work work, int& flips) {
    const testing::SeparatorGuard restore(ProgramDecimalSeparator());
    auto result = std::async(std::launch::async, work);
    flips = 0;
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        SetProgramDecimalSeparator(++flips % 2 == 0 ? '.' : ',');
    }
    return result.get();
}

void ExpectSameCase(const TAnalysisParameters& actual, const TAnalysisParameters& expected) {
    for (int k = 0; k < kParameterCount; ++k) {
        EXPECT_EQ(actual.*kParameterFields[k], expected.*kParameterFields[k]) << kParameterNames[k].shortName;
    }
}

// What the optimise dialog's worker does: the search, the best case read back
// as the fields will hold it, and that case solved. Twenty thousand more cases are
// read back too: long enough to be interrupted by the other thread many times,
// so that a separator read anywhere on the way would be met.
struct TSearchOutcome {
    TOptimiseResult result;
    TAnalysisParameters best;
    TCaseFigures bestFigures;
    std::vector<TAnalysisParameters> readBack;
};

TSearchOutcome SearchAsTheWindowDoes(char separator) {
    TOptimiseProblem problem;
    problem.base = DefaultCase();
    problem.axes = {{*ParameterIndexByShortName("gamma"), 0.05, 0.6}};
    problem.solvesPerStart = 15;
    TSearchOutcome outcome;
    outcome.result = Optimise(problem, TStudyOptions{});
    auto workspace = std::make_unique<TFlowSolution>();
    const TWrittenCase best = SolveAsWritten(outcome.result.best, separator, *workspace);
    outcome.best = best.parameters;
    outcome.bestFigures = best.figures;
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> decades(-3, 4);
    TAnalysisParameters parameters = problem.base;
    for (int round = 0; round < 20000; ++round) {
        for (int k = 0; k < kParameterCount; ++k) parameters.*kParameterFields[k] = std::pow(10.0, decades(random));
        outcome.readBack.push_back(ReadBackCase(parameters, separator));
    }
    return outcome;
}

TEST(LocaleChangeDuringAStudy, ChangesNothingTheSearchComputes) {
    for (char separator : {'.', ','}) {
        const TSearchOutcome quiet = SearchAsTheWindowDoes(separator);
        ASSERT_TRUE(quiet.result.found);
        int flips = 0;
        const TSearchOutcome flipped = WhileTheSeparatorFlips([&] { return SearchAsTheWindowDoes(separator); }, flips);
        EXPECT_GT(flips, 100);

        ExpectSameCase(flipped.result.best, quiet.result.best);
        EXPECT_EQ(flipped.result.solves, quiet.result.solves);
        ExpectSameCase(flipped.best, quiet.best);
        EXPECT_EQ(flipped.bestFigures.outcome, quiet.bestFigures.outcome);
        EXPECT_EQ(flipped.bestFigures.uniformity, quiet.bestFigures.uniformity);
        EXPECT_EQ(flipped.bestFigures.entrancePressure, quiet.bestFigures.entrancePressure);
        ASSERT_EQ(flipped.readBack.size(), quiet.readBack.size());
        for (std::size_t i = 0; i < quiet.readBack.size(); ++i) ExpectSameCase(flipped.readBack[i], quiet.readBack[i]);
    }
}

class TSilentMessages : public TRunMessages {
public:
    void ShowMessage(const std::string&) override {}
    void ShowErrorMessage(const std::string& text) override { error = text; }
    void ShowFinish(SolveOutcome) override {}
    std::string error;
};

// A run with decimal-comma texts: every number of the file is written with the
// comma it started with, whatever the program's separator says meanwhile.
std::string RunWithCommaTexts() {
    TEntryTexts texts = kDefaultEntryTexts;
    for (int k = 0; k < kParameterCount; ++k) std::replace(texts[k].begin(), texts[k].end(), '.', ',');
    texts[kParameterCount] = "Result.txt";
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TSilentMessages messages;
    const RunOutcome outcome = RunCalculation(texts, ',', parameters, solution, messages);
    EXPECT_EQ(outcome, RunOutcome::Converged) << messages.error;
    return testing::FileBytes("Result.txt");
}

TEST(LocaleChangeDuringARun, LeavesTheResultFileAsItWas) {
    const testing::TempDirectory directory;
    const std::string quiet = RunWithCommaTexts();
    ASSERT_NE(quiet.find("=  0,175\r\n"), std::string::npos);
    for (int round = 0; round < 5; ++round) {
        int flips = 0;
        EXPECT_EQ(WhileTheSeparatorFlips(RunWithCommaTexts, flips), quiet);
        EXPECT_GT(flips, 100);
    }
}

}  // namespace
}  // namespace fluvane
