/*
 * Builds and solves a cartesian grid of general-model cases. A grid index decodes into one value
 * per axis, and CaseAt sets those values by name on a copy of the base case. RunGeneralSweep hands
 * every index to ForEachIndexInParallel, turns each solve into figures with GeneralCaseFigures,
 * and stores them at their own index, so their order does not depend on the threads.
 * CheckGeneralSweepAxes is the check to run before a sweep, on the names and the number of cases.
 */
#include "study/GeneralSweep.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <set>

#include "model/GeneralSolve.h"
#include "model/ModelErrors.h"
#include "textfiles/CaseNumbers.h"

namespace fluvane {

// An empty axis list gives 1, the base case alone; an axis with no values makes the product 0.
std::size_t TGeneralSweepGrid::CaseCount() const {
    std::size_t count = 1;
    for (const TNamedSweepAxis& axis : axes) count *= axis.values.size();
    return count;
}

std::vector<double> TGeneralSweepGrid::ValuesAt(std::size_t index) const {
    std::vector<double> values(axes.size());
    // Mixed-radix decoding from the last axis, which varies fastest: with sizes 3 and 4, index 7
    // gives the last axis value 7 % 4 = 3, then 7 / 4 = 1 picks the first axis's value. The test
    // k-- > 0 runs k from size − 1 down to 0 without wrapping the unsigned counter.
    for (std::size_t k = axes.size(); k-- > 0;) {
        const std::size_t size = axes[k].values.size();
        values[k] = axes[k].values[index % size];
        index /= size;
    }
    return values;
}

model::TGeneralCase TGeneralSweepGrid::CaseAt(std::size_t index) const {
    const std::vector<double> values = ValuesAt(index);
    model::TGeneralCase generalCase = base;
    // Each set works on the case the previous set returned, so all axes land on the one copy.
    for (std::size_t k = 0; k < axes.size(); ++k) generalCase = WithCaseNumber(generalCase, axes[k].name, values[k]);
    return generalCase;
}

void CheckGeneralSweepAxes(const TGeneralSweepGrid& grid) {
    std::set<std::string> seen;
    std::size_t cases = 1;
    for (const TNamedSweepAxis& axis : grid.axes) {
        if (!seen.insert(axis.name).second) {
            throw EStudyInputError("\"" + axis.name + "\" is given more than once");
        }
        // Called only for its throw on a name that is no number of the base case; the value it
        // returns is discarded.
        CaseNumber(grid.base, axis.name);
        cases *= axis.values.size();  // each factor ≤ kMostSweepCases, so no wrap before the test
        if (cases > kMostSweepCases) {
            throw EStudyInputError("the sweep has more than " + std::to_string(kMostSweepCases) + " cases");
        }
    }
}

TCaseFigures GeneralCaseFigures(const model::TGeneralCase& generalCase) {
    try {
        const model::TGeneralSolution solution = model::SolveGeneralCase(generalCase);
        TCaseFigures figures;
        figures.outcome = CaseOutcome::Converged;
        figures.entrancePressure = solution.entrancePressure;
        figures.uniformity = solution.uniformity;
        // minmax_element yields the first smallest and the last largest Q_DIFF; with no stations
        // both are end(), and qDiffMin and qDiffMax keep their defaults.
        const auto [least, most] = std::minmax_element(
            solution.stations.begin(), solution.stations.end(),
            [](const model::TGeneralStation& a, const model::TGeneralStation& b) { return a.QDiff < b.QDiff; });
        if (least != solution.stations.end()) {
            figures.qDiffMin = least->QDiff;
            figures.qDiffMax = most->QDiff;
        }
        return figures;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        return FiguresOfError(error);
    }
}

std::vector<TCaseFigures> RunGeneralSweep(const TGeneralSweepGrid& grid, const TStudyOptions& options) {
    const std::size_t count = grid.CaseCount();
    std::vector<TCaseFigures> figures(count);
    std::mutex doneMutex;
    std::size_t done = 0;
    ForEachIndexInParallel(count, options, [&](std::size_t index) {
        TCaseFigures caseFigures;
        try {
            caseFigures = GeneralCaseFigures(grid.CaseAt(index));
        } catch (const model::TInvalidCase& error) {
            caseFigures = FiguresOfError(error);
        }
        // The lock covers the stop test, the store and the progress call, so progress calls come
        // one at a time with a growing count, and nothing is stored once stop is seen; such an
        // index keeps default-constructed figures.
        const std::lock_guard lock(doneMutex);
        if (options.stop.stop_requested()) return;
        figures[index] = std::move(caseFigures);
        if (options.progress) options.progress(++done, count);
    });
    return figures;
}

}  // namespace fluvane
