/*
 * Reads a solved sweep's figures: it counts the cases by outcome, and it picks the worst or best
 * converged case. Both picks use one scan that keeps the first case no later case beats, so ties
 * go to the lowest grid index. The best pick also skips non-finite uniformities and, when a cap is
 * given, cases over it. TSweepResult turns positions on one or two axes into grid indices.
 */
#include "study/SweepResult.h"

#include <cmath>
#include <functional>

namespace fluvane {

namespace {

// The first case that counts and that no later case that counts beats.
std::optional<std::size_t> FirstExtremeCase(const std::vector<TCaseFigures>& figures,
                                            const std::function<bool(const TCaseFigures&)>& counts,
                                            const std::function<bool(double, double)>& beats) {
    std::optional<std::size_t> extreme;
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const TCaseFigures& f = figures[index];
        if (!counts(f)) continue;
        // beats is strict, so a later equal never replaces the kept case; an empty list, or one
        // where no case counts, gives nullopt.
        if (!extreme || beats(f.uniformity, figures[*extreme].uniformity)) extreme = index;
    }
    return extreme;
}

}  // namespace

TOutcomeCounts CountOutcomes(const std::vector<TCaseFigures>& figures) {
    TOutcomeCounts counts;
    for (const TCaseFigures& f : figures) {
        switch (f.outcome) {
            case CaseOutcome::Converged: ++counts.converged; break;
            case CaseOutcome::NotConverged: ++counts.notConverged; break;
            case CaseOutcome::Error: ++counts.errors; break;
            case CaseOutcome::NotRun: ++counts.notRun; break;
        }
    }
    return counts;
}

std::optional<std::size_t> WorstConvergedCase(const std::vector<TCaseFigures>& figures) {
    return FirstExtremeCase(
        figures, [](const TCaseFigures& f) { return f.outcome == CaseOutcome::Converged; }, std::less<double>());
}

bool WithinPressureCap(const TCaseFigures& figures, double pressureCap) {
    // A NaN pressure also fails here, since NaN <= cap is false.
    return figures.outcome == CaseOutcome::Converged && figures.entrancePressure <= pressureCap;
}

std::optional<std::size_t> BestConvergedCase(const std::vector<TCaseFigures>& figures,
                                             std::optional<double> pressureCap) {
    const auto counts = [pressureCap](const TCaseFigures& f) {
        // Without the finite check, a NaN met first would stay best, since no comparison with NaN
        // is true.
        if (f.outcome != CaseOutcome::Converged || !std::isfinite(f.uniformity)) return false;
        return !pressureCap || WithinPressureCap(f, *pressureCap);
    };
    return FirstExtremeCase(figures, counts, std::greater<double>());
}

std::size_t TSweepResult::CaseIndex(std::size_t i, std::size_t j) const {
    // With one axis j is not used; with axes of 3 and 4 values, (2, 1) gives 9.
    return AxisCount() == 1 ? grid.IndexOf({i}) : grid.IndexOf({i, j});
}

std::optional<std::size_t> BestCase(const TSweepResult& result) {
    return BestConvergedCase(result.figures, result.pressureCap);
}

}  // namespace fluvane
