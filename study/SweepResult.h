#pragma once
// A sweep that has been solved: its grid, the figures of every case in grid
// order, and what a study reads from them (how many cases ended each way,
// the best case within an optional entrance-pressure cap).

#include <cstddef>
#include <optional>
#include <vector>

#include "study/CaseFigures.h"
#include "study/SweepGrid.h"

namespace fluvane {

struct TOutcomeCounts {
    std::size_t converged = 0;
    std::size_t notConverged = 0;
    std::size_t errors = 0;
    std::size_t notRun = 0;
};

TOutcomeCounts CountOutcomes(const std::vector<TCaseFigures>& figures);

// The converged case of lowest uniformity (the first of equals), if any.
std::optional<std::size_t> WorstConvergedCase(const std::vector<TCaseFigures>& figures);

// A converged case whose entrance pressure is at most the cap (Pa); a case
// that gave up or ended in an error never is.
bool WithinPressureCap(const TCaseFigures& figures, double pressureCap);

// The converged case of highest finite uniformity whose entrance pressure is
// within the cap (Pa) when there is one (the first of equals), if any.
std::optional<std::size_t> BestConvergedCase(const std::vector<TCaseFigures>& figures,
                                             std::optional<double> pressureCap);

struct TSweepResult {
    TSweepGrid grid;                   // one or two axes
    std::vector<TCaseFigures> figures; // grid order; NotRun where a cancel came first
    std::optional<double> pressureCap; // Pa
    bool cancelled = false;

    std::size_t AxisCount() const { return grid.axes.size(); }
    std::size_t PointCount(std::size_t axis) const { return grid.axes[axis].values.size(); }
    // The case at position i on the first axis and j on the second (0 for one axis).
    std::size_t CaseIndex(std::size_t i, std::size_t j) const;
    // The position of a case on an axis.
    std::size_t AxisPosition(std::size_t caseIndex, std::size_t axis) const { return grid.PositionOn(caseIndex, axis); }
};

// BestConvergedCase of the result's figures under its cap.
std::optional<std::size_t> BestCase(const TSweepResult& result);

}  // namespace fluvane
