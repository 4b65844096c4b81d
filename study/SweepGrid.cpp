#include "study/SweepGrid.h"

namespace fluvane {

std::size_t TSweepGrid::CaseCount() const {
    std::size_t count = 1;
    for (const TSweepAxis& axis : axes) count *= axis.values.size();
    return count;
}

// The index read as a number whose digits are the axes' value positions, the
// last axis the lowest digit.
TAnalysisParameters TSweepGrid::CaseAt(std::size_t index) const {
    TAnalysisParameters parameters = base;
    for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) {
        const std::size_t size = axis->values.size();
        parameters.*kParameterFields[axis->parameter] = axis->values[index % size];
        index /= size;
    }
    return parameters;
}

std::vector<TCaseFigures> RunSweep(const TSweepGrid& grid, const TStudyOptions& options) {
    return SolveCases(grid.CaseCount(), [&grid](std::size_t index) { return grid.CaseAt(index); }, options);
}

}  // namespace fluvane
