#pragma once
// The most uniform outflow within bounds on chosen inputs, optionally under a cap
// on the entrance pressure: derivative-free local searches (NLopt) from a few
// starting points, the uniform-flow design's among them.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"
#include "study/ParallelCases.h"
#include "study/SweepAxes.h"

namespace fluvane {

struct TOptimiseProblem {
    TAnalysisParameters base;                     // the case; its other inputs stay as they are
    std::vector<TBoundsAxis> axes;                // the inputs to choose, each within its bounds
    std::optional<double> maxEntrancePressure;    // Pa
    int solvesPerStart = 0;                       // 0: a budget that grows with the number of inputs
};

struct TOptimiseResult {
    // A feasible case was found: converged, and within the pressure cap. Cases
    // that gave up or ended in an error never count.
    bool found = false;
    TAnalysisParameters best;      // the whole case
    TCaseFigures bestFigures;
    int solves = 0;                // every case solved, over all starts
    int starts = 0;
    // The converged case of lowest entrance pressure the searches met, within
    // the cap or not (none when no case converged).
    std::optional<TAnalysisParameters> lowestPressure;
    TCaseFigures lowestPressureFigures;
};

// The starting points, each a value per axis: the uniform-flow design's γ and
// Lend (with the case's other values clamped) when the design exists, one of the
// two is chosen and what it sets lies inside the bounds; the centre of the box;
// the case's own values clamped to the bounds. Points that coincide are kept once.
std::vector<std::vector<double>> StartingPoints(const TOptimiseProblem& problem);

// Runs one local search per starting point, on up to options.threads threads;
// the result does not depend on their number. The progress callback counts
// solves against the whole budget; a stop request ends the searches early with
// the best case found so far.
TOptimiseResult Optimise(const TOptimiseProblem& problem, const TStudyOptions& options);

}  // namespace fluvane
