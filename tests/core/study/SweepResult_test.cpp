// What a study reads from a solved sweep: grid positions, the counts of each
// outcome, the worst and the best converged case.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "study/SweepResult.h"

namespace fluvane {
namespace {

// Builds a grid whose axis k holds sizes[k] zeros and carries k as its int member. Only the number
// of values on each axis matters to the index arithmetic tested below.
TSweepGrid GridOfSizes(const std::vector<std::size_t>& sizes) {
    TSweepGrid grid;
    for (std::size_t k = 0; k < sizes.size(); ++k) grid.axes.push_back({int(k), std::vector<double>(sizes[k], 0.0)});
    return grid;
}

// Each case gives a grid shape, a position on every axis and the flat index these must map to, in
// both directions.
struct GridPosition {
    std::vector<std::size_t> sizes;
    std::vector<std::size_t> positions;
    std::size_t index;  // the positions read as digits, the last axis lowest
};

class GridOrder : public ::testing::TestWithParam<GridPosition> {};

TEST_P(GridOrder, PositionsAndIndexAreOneAnother) {
    const GridPosition& c = GetParam();
    const TSweepGrid grid = GridOfSizes(c.sizes);
    // IndexOf takes a braced list, so each arity from one to three axes needs its own call.
    for (std::size_t axis = 0; axis < c.sizes.size(); ++axis) EXPECT_EQ(grid.PositionOn(c.index, axis), c.positions[axis]);
    if (c.positions.size() == 1) EXPECT_EQ(grid.IndexOf({c.positions[0]}), c.index);
    if (c.positions.size() == 2) EXPECT_EQ(grid.IndexOf({c.positions[0], c.positions[1]}), c.index);
    if (c.positions.size() == 3) EXPECT_EQ(grid.IndexOf({c.positions[0], c.positions[1], c.positions[2]}), c.index);
}

// With sizes {2, 3}, positions {1, 2} give 1·3 + 2 = 5, and with sizes {3, 2}, positions {2, 1}
// give 2·2 + 1 = 5. The same index comes from different shapes.
INSTANTIATE_TEST_SUITE_P(Grids, GridOrder, ::testing::Values(
    GridPosition{{7}, {4}, 4},
    GridPosition{{2, 3}, {0, 2}, 2},
    GridPosition{{2, 3}, {1, 0}, 3},
    GridPosition{{2, 3}, {1, 2}, 5},
    GridPosition{{3, 2}, {2, 1}, 5},
    GridPosition{{2, 3, 4}, {1, 2, 3}, 23},     // 1·12 + 2·4 + 3
    GridPosition{{2, 3, 4}, {0, 1, 2}, 6}));    // 0·12 + 1·4 + 2

// The grid's own case at an index has the values of those positions.
TEST(SweepResult, CaseIndexIsTheCaseTheGridSolves) {
    TSweepResult result;
    // The first axis has three values and the second has two, so CaseIndex(2, 1) is 2·2 + 1 = 5.
    // The test expects the axis tagged 1 to set taperFactor and the one tagged 4 to set
    // endSlotLength.
    result.grid.axes = {{1, {0.1, 0.2, 0.3}}, {4, {2.3, 2.5}}};
    const TAnalysisParameters at = result.grid.CaseAt(result.CaseIndex(2, 1));
    EXPECT_EQ(at.taperFactor, 0.3);
    EXPECT_EQ(at.endSlotLength, 2.5);
    EXPECT_EQ(result.CaseIndex(2, 1), 5u);
    EXPECT_EQ(result.AxisPosition(5, 0), 2u);
    EXPECT_EQ(result.AxisPosition(5, 1), 1u);
}

// Both figures default to TCaseFigures::kUnknown, so a case can be given by its outcome alone or
// with a uniformity only.
TCaseFigures Figures(CaseOutcome outcome, double uniformity = TCaseFigures::kUnknown,
                     double entrancePressure = TCaseFigures::kUnknown) {
    TCaseFigures f;
    f.outcome = outcome;
    f.uniformity = uniformity;
    f.entrancePressure = entrancePressure;
    return f;
}

constexpr CaseOutcome kOk = CaseOutcome::Converged;
constexpr CaseOutcome kGaveUp = CaseOutcome::NotConverged;
constexpr CaseOutcome kError = CaseOutcome::Error;
constexpr CaseOutcome kNotRun = CaseOutcome::NotRun;

TEST(SweepResult, EachOutcomeIsCountedApart) {
    // There are two converged cases, one that gave up, one error and three not run. The uniformity
    // given to the case that gave up must not change any count.
    const std::vector<TCaseFigures> figures = {Figures(kOk, 0.9), Figures(kError), Figures(kNotRun), Figures(kOk, 0.8),
                                               Figures(kGaveUp, 0.99), Figures(kNotRun), Figures(kNotRun)};
    const TOutcomeCounts counts = CountOutcomes(figures);
    EXPECT_EQ(counts.converged, 2u);
    EXPECT_EQ(counts.notConverged, 1u);
    EXPECT_EQ(counts.errors, 1u);
    EXPECT_EQ(counts.notRun, 3u);
}

// An empty cap means no pressure limit. An empty best or worst means no case qualifies.
struct ExtremeCases {
    const char* what;
    std::vector<TCaseFigures> figures;
    std::optional<double> cap;         // Pa
    std::optional<std::size_t> best;   // within the cap
    std::optional<std::size_t> worst;  // whatever the pressure
};

class ConvergedExtremes : public ::testing::TestWithParam<ExtremeCases> {};

TEST_P(ConvergedExtremes, OnlyConvergedCasesCount) {
    const ExtremeCases& c = GetParam();
    EXPECT_EQ(BestConvergedCase(c.figures, c.cap), c.best) << c.what;
    EXPECT_EQ(WorstConvergedCase(c.figures), c.worst) << c.what;
}

// In the cap case, index 0 has the highest uniformity but 2.1e5 Pa exceeds 2e5 Pa. Index 1, at
// exactly 2e5 Pa, is best, and the worst ignores the cap and is index 2 at 0.9. Among equal
// uniformities the lower index wins.
INSTANTIATE_TEST_SUITE_P(Sweeps, ConvergedExtremes, ::testing::Values(
    ExtremeCases{"none converged", {Figures(kError), Figures(kGaveUp, 0.99), Figures(kNotRun)}, {}, {}, {}},
    ExtremeCases{"a case that gave up is never the best nor the worst",
                 {Figures(kGaveUp, 0.999), Figures(kOk, 0.9, 2e5), Figures(kGaveUp, 0.1), Figures(kOk, 0.95, 2e5)},
                 {}, 3, 1},
    ExtremeCases{"the first of equals",
                 {Figures(kOk, 0.9, 2e5), Figures(kOk, 0.95, 2e5), Figures(kOk, 0.9, 2e5), Figures(kOk, 0.95, 2e5)},
                 {}, 1, 0},
    ExtremeCases{"the best within the cap, the cap itself included",
                 {Figures(kOk, 0.99, 2.1e5), Figures(kOk, 0.95, 2e5), Figures(kOk, 0.9, 1.5e5)}, 2e5, 1, 2},
    ExtremeCases{"nothing within the cap",
                 {Figures(kOk, 0.99, 2.1e5), Figures(kOk, 0.95, 3e5)}, 2e5, {}, 1},
    ExtremeCases{"an unknown pressure is not within a cap",
                 {Figures(kOk, 0.99), Figures(kOk, 0.9, 1e5)}, 2e5, 1, 1},
    ExtremeCases{"an unknown uniformity is never the best",
                 {Figures(kOk, 0.9, 1e5), Figures(kOk, TCaseFigures::kUnknown, 1e5)}, {}, 0, 0}));

}  // namespace
}  // namespace fluvane
