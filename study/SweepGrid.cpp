/*
 * Maps between a sweep's flat case index and its position on each axis, read as a mixed-radix
 * number with the last axis as the lowest digit. CaseAt builds each case from its index alone by
 * setting the varied fields on a copy of the base, and RunSweep hands CaseAt to SolveCases.
 */
#include "study/SweepGrid.h"

namespace fluvane {

std::size_t TSweepGrid::CaseCount() const {
    std::size_t count = 1;
    // An empty axis list gives one case, the base alone; any axis with no values gives zero cases.
    for (const TSweepAxis& axis : axes) count *= axis.values.size();
    return count;
}

// A grid index is read as a number whose digits are the axes' value
// positions, the last axis the lowest digit.
std::size_t TSweepGrid::IndexOf(std::initializer_list<std::size_t> positions) const {
    std::size_t index = 0;
    std::size_t axis = 0;
    // With axes of 3 and 4 values, positions {2, 1} give 0·3 + 2 = 2, then 2·4 + 1 = 9.
    for (std::size_t position : positions) index = index * axes[axis++].values.size() + position;
    return index;
}

std::size_t TSweepGrid::PositionOn(std::size_t index, std::size_t axis) const {
    // Dividing by the sizes of all later axes drops their digits: index 9 on axes of 3 and 4 gives
    // 9 / 4 = 2 on axis 0 and 9 % 4 = 1 on axis 1.
    for (std::size_t later = axis + 1; later < axes.size(); ++later) index /= axes[later].values.size();
    return index % axes[axis].values.size();
}

TAnalysisParameters TSweepGrid::CaseAt(std::size_t index) const {
    TAnalysisParameters parameters = base;
    for (std::size_t axis = axes.size(); axis-- > 0;) {
        // The axes are set from last to first, so if two axes named one input, the first axis's
        // value would be the one that stays.
        parameters.*kParameterFields[axes[axis].parameter] = axes[axis].values[PositionOn(index, axis)];
    }
    return parameters;
}

std::vector<TCaseFigures> RunSweep(const TSweepGrid& grid, const TStudyOptions& options) {
    return SolveCases(grid.CaseCount(), [&grid](std::size_t index) { return grid.CaseAt(index); }, options);
}

}  // namespace fluvane
