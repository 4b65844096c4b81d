#pragma once
// The optimisers' engine, for any kind of case: derivative-free local searches
// (NLopt) over chosen numbers within their bounds, from a few starting points,
// for the most uniform case, optionally under a cap on the entrance pressure.
// The searches work in the unit box, every number scaled to 0 … 1, so that one
// step length and one tolerance suit numbers of any size.

#include <functional>
#include <optional>
#include <vector>

#include "study/CaseFigures.h"
#include "study/ParallelCases.h"

namespace fluvane {

struct TSearchBounds {
    double low = 0;
    double high = 0;
};

struct TUnitBoxProblem {
    std::vector<TSearchBounds> bounds;          // one per chosen number
    std::optional<double> maxEntrancePressure;  // Pa
    int solvesPerStart = 0;                     // 0: a budget that grows with the number of bounds
};

// The figures of the case with the chosen numbers set to the values (in bounds order).
using TCaseSolver = std::function<TCaseFigures(const std::vector<double>& values)>;

struct TSearchedCase {
    std::vector<double> values;
    TCaseFigures figures;
};

struct TUnitBoxResult {
    // The most uniform case that converged within the cap, the first of equals.
    std::optional<TSearchedCase> best;
    // The converged case of lowest entrance pressure, within the cap or not.
    std::optional<TSearchedCase> lowestPressure;
    int solves = 0;  // every case solved, over all starts
    int starts = 0;
};

int SolveBudgetPerStart(const TUnitBoxProblem& problem);

// One local search per starting point on up to options.threads threads, each
// with a solver of its own from newSolver; the result does not depend on their
// number. The progress callback counts solves against the whole budget; a stop
// request ends the searches early with the best case found so far.
TUnitBoxResult SearchUnitBox(const TUnitBoxProblem& problem, const std::vector<std::vector<double>>& starts,
                             const std::function<TCaseSolver()>& newSolver, const TStudyOptions& options);

}  // namespace fluvane
