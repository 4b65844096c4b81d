/*
 * Turns an optimisation over chosen analysis inputs into a search within a box of bounds.
 * StartingPoints gathers the design start, the box centre and the clamped base values. Optimise
 * builds the unit-box problem from the bounds and gives SearchUnitBox a factory of solvers, each
 * with a workspace of its own. It then maps the points found back into whole cases with
 * CaseWithValues. Value k always belongs to problem.axes[k].
 */
#include "study/Optimiser.h"

#include <algorithm>
#include <memory>

#include "study/DesignRule.h"
#include "engine/FlowSolution.h"
#include "study/UnitBoxSearch.h"

namespace fluvane {

namespace {

// Reads each axis's input through its member pointer and clamps it into [low, high]; a value of 3
// with bounds 0 and 2 becomes 2.
std::vector<double> ClampedValues(const TOptimiseProblem& problem, const TAnalysisParameters& parameters) {
    std::vector<double> values;
    for (const TBoundsAxis& axis : problem.axes) {
        values.push_back(std::clamp(parameters.*kParameterFields[axis.parameter], axis.low, axis.high));
    }
    return values;
}

// Gives a start only when the design exists, at least one axis is the taper factor or the end slot
// length, and each such designed value lies within its bounds; one out of bounds drops the whole
// start. Other axes keep the base's clamped values.
std::optional<std::vector<double>> DesignStart(const TOptimiseProblem& problem) {
    const TUniformFlowDesign design = DesignUniformFlow(problem.base);
    if (!design.exists) return std::nullopt;
    std::vector<double> values = ClampedValues(problem, problem.base);
    bool setsAnInput = false;
    for (std::size_t k = 0; k < problem.axes.size(); ++k) {
        const TBoundsAxis& axis = problem.axes[k];
        const auto field = kParameterFields[axis.parameter];
        double designed = 0;
        // Axes are matched by the field their member pointer addresses, so only these two fields
        // take designed values.
        if (field == &TAnalysisParameters::taperFactor) designed = design.taperFactor;
        else if (field == &TAnalysisParameters::endSlotLength) designed = design.endSlotLength;
        else continue;
        if (designed < axis.low || designed > axis.high) return std::nullopt;
        values[k] = designed;
        setsAnInput = true;
    }
    if (!setsAnInput) return std::nullopt;
    return values;
}

// The base case with the chosen inputs set to the values, in the order of the axes.
TAnalysisParameters CaseWithValues(const TOptimiseProblem& problem, const std::vector<double>& values) {
    TAnalysisParameters parameters = problem.base;
    for (std::size_t k = 0; k < values.size(); ++k) {
        parameters.*kParameterFields[problem.axes[k].parameter] = values[k];
    }
    return parameters;
}

}  // namespace

std::vector<std::vector<double>> StartingPoints(const TOptimiseProblem& problem) {
    std::vector<std::vector<double>> starts;
    // Duplicates are found by exact equality of every value, so a point equal to an earlier one is
    // kept once, in its first place.
    auto add = [&starts](std::vector<double> point) {
        if (std::find(starts.begin(), starts.end(), point) == starts.end()) starts.push_back(std::move(point));
    };
    if (std::optional<std::vector<double>> design = DesignStart(problem)) add(*design);
    std::vector<double> centre;
    // The midpoint as low plus half the span: bounds 2 and 6 give 4.
    for (const TBoundsAxis& axis : problem.axes) centre.push_back(axis.low + (axis.high - axis.low) / 2);
    add(centre);
    add(ClampedValues(problem, problem.base));
    return starts;
}

TOptimiseResult Optimise(const TOptimiseProblem& problem, const TStudyOptions& options) {
    TUnitBoxProblem box{{}, problem.maxEntrancePressure, problem.solvesPerStart};
    for (const TBoundsAxis& axis : problem.axes) box.bounds.push_back({axis.low, axis.high});
    // Each search solves in a workspace of its own.
    const auto newSolver = [&problem]() -> TCaseSolver {
        auto workspace = std::make_shared<TFlowSolution>();
        return [&problem, workspace](const std::vector<double>& values) {
            return SolveCase(CaseWithValues(problem, values), *workspace);
        };
    };
    const TUnitBoxResult searched = SearchUnitBox(box, StartingPoints(problem), newSolver, options);

    TOptimiseResult result;
    result.solves = searched.solves;
    result.starts = searched.starts;
    // Set whenever some case converged, so it is reported even when no feasible case was found.
    if (searched.lowestPressure) {
        result.lowestPressure = CaseWithValues(problem, searched.lowestPressure->values);
        result.lowestPressureFigures = searched.lowestPressure->figures;
    }
    // Without a best point, found stays false and best keeps its default.
    if (!searched.best) return result;
    result.found = true;
    result.best = CaseWithValues(problem, searched.best->values);
    result.bestFigures = searched.best->figures;
    return result;
}

}  // namespace fluvane
