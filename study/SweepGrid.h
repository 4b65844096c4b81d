#pragma once
// The cartesian grid of a sweep around one case, in grid order: the first axis
// varies slowest, the last fastest.

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"
#include "study/ParallelCases.h"
#include "study/SweepAxes.h"

namespace fluvane {

struct TSweepGrid {
    TAnalysisParameters base;      // the values of every input that is not varied
    std::vector<TSweepAxis> axes;  // in the order given

    std::size_t CaseCount() const;
    // The grid index of the case at these positions, one on each axis.
    std::size_t IndexOf(std::initializer_list<std::size_t> positions) const;
    // The position on an axis of the case at a grid index.
    std::size_t PositionOn(std::size_t index, std::size_t axis) const;
    // The case at a grid index: the base with each axis's value set.
    TAnalysisParameters CaseAt(std::size_t index) const;
};

// Every case of the grid, solved on options.threads workers; figures in grid order.
std::vector<TCaseFigures> RunSweep(const TSweepGrid& grid, const TStudyOptions& options);

}  // namespace fluvane
