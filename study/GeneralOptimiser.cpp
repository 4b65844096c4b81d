/*
 * Searches a general-model case over named numbers. Each NAME=LOW:HIGH axis becomes one bound of
 * the unit-box search, and every trial vector is written by dotted name into a copy of the base
 * case before the general model solves it. Searches start at the bounds' centre and at the case's
 * own values clamped into them, and the best point is turned back into a full case.
 */
#include "study/GeneralOptimiser.h"

#include <algorithm>
#include <set>

#include "study/GeneralSweep.h"
#include "study/SweepAxes.h"
#include "study/UnitBoxSearch.h"
#include "textfiles/CaseNumbers.h"

namespace fluvane {

namespace {

model::TGeneralCase CaseWithValues(const TGeneralOptimiseProblem& problem, const std::vector<double>& values) {
    model::TGeneralCase generalCase = problem.base;
    for (std::size_t k = 0; k < values.size(); ++k) {
        // Values are in axis order and are written one after another into the copy; the base case
        // is never altered.
        generalCase = WithCaseNumber(generalCase, problem.axes[k].name, values[k]);
    }
    return generalCase;
}

// The centre of the bounds and the case's own values clamped to them, once each.
std::vector<std::vector<double>> StartingPoints(const TGeneralOptimiseProblem& problem) {
    std::vector<double> centre, own;
    for (const TNamedBoundsAxis& axis : problem.axes) {
        centre.push_back(axis.low + (axis.high - axis.low) / 2);
        own.push_back(std::clamp(CaseNumber(problem.base, axis.name), axis.low, axis.high));
    }
    // When the own values equal the centre, as 1 does for bounds 0:2, there is a single start.
    if (own == centre) return {centre};
    return {centre, own};
}

}  // namespace

TNamedBoundsAxis ParseNamedBoundsAxis(std::string_view axisText) {
    const std::string where = "\"" + std::string(axisText) + "\"";
    const std::size_t equals = axisText.find('=');
    // The colon is sought only after the '=', so 'a=1:2' splits at positions 1 and 3; an empty
    // name, a missing colon or a second colon is refused.
    const std::size_t colon = axisText.find(':', equals == std::string_view::npos ? 0 : equals);
    if (equals == std::string_view::npos || equals == 0 || colon == std::string_view::npos ||
        axisText.find(':', colon + 1) != std::string_view::npos) {
        throw EStudyInputError(where + " is not of the form NAME=LOW:HIGH");
    }
    TNamedBoundsAxis axis{std::string(axisText.substr(0, equals)),
                          ParseStudyNumber(axisText.substr(equals + 1, colon - equals - 1), where),
                          ParseStudyNumber(axisText.substr(colon + 1), where)};
    if (!(axis.low < axis.high)) throw EStudyInputError("LOW must be less than HIGH in " + where);
    return axis;
}

void CheckGeneralBoundsAxes(const TGeneralOptimiseProblem& problem) {
    std::set<std::string> seen;
    for (const TNamedBoundsAxis& axis : problem.axes) {
        if (!seen.insert(axis.name).second) throw EStudyInputError("\"" + axis.name + "\" is given more than once");
        // Called only so that it throws on an unknown name; its value is not used.
        CaseNumber(problem.base, axis.name);
    }
}

TGeneralOptimiseResult OptimiseGeneral(const TGeneralOptimiseProblem& problem, const TStudyOptions& options) {
    TUnitBoxProblem box{{}, problem.maxEntrancePressure, problem.solvesPerStart};
    for (const TNamedBoundsAxis& axis : problem.axes) box.bounds.push_back({axis.low, axis.high});
    // Each call makes a new solver, and all of them read problem by reference, so problem must
    // outlive the search.
    const auto newSolver = [&problem]() -> TCaseSolver {
        return [&problem](const std::vector<double>& values) {
            return GeneralCaseFigures(CaseWithValues(problem, values));
        };
    };
    const TUnitBoxResult searched = SearchUnitBox(box, StartingPoints(problem), newSolver, options);

    TGeneralOptimiseResult result;
    result.solves = searched.solves;
    result.starts = searched.starts;
    // Without a best point, only the solve and start counts are reported.
    if (!searched.best) return result;
    result.found = true;
    result.bestValues = searched.best->values;
    result.best = CaseWithValues(problem, searched.best->values);
    result.bestFigures = searched.best->figures;
    return result;
}

}  // namespace fluvane
