#pragma once
// The most uniform outflow of a general-model case within bounds on chosen
// numbers of its case file (dotted names, "die.land.end_cm"), optionally under
// a cap on the entrance pressure: derivative-free local searches (NLopt) from
// the centre of the bounds and from the case's own values.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GeneralCase.h"
#include "study/CaseFigures.h"
#include "study/ParallelCases.h"

namespace fluvane {

struct TNamedBoundsAxis {
    std::string name;  // a case file's dotted name of a number
    double low = 0;
    double high = 0;
};

// NAME=LOW:HIGH with LOW < HIGH, the name left for the caller to check.
// Throws EStudyInputError.
TNamedBoundsAxis ParseNamedBoundsAxis(std::string_view axisText);

struct TGeneralOptimiseProblem {
    model::TGeneralCase base;                   // its other numbers stay as they are
    std::vector<TNamedBoundsAxis> axes;
    std::optional<double> maxEntrancePressure;  // Pa
    int solvesPerStart = 0;                     // 0: a budget that grows with the number of axes
};

// Refuses a name that is no number of the case (model::TInvalidCase) and a
// name given twice (EStudyInputError).
void CheckGeneralBoundsAxes(const TGeneralOptimiseProblem& problem);

struct TGeneralOptimiseResult {
    // A case that solved, within the pressure cap; cases without a solution never count.
    bool found = false;
    model::TGeneralCase best;
    std::vector<double> bestValues;  // in axis order
    TCaseFigures bestFigures;
    int solves = 0;
    int starts = 0;
};

// One local search per starting point on up to options.threads threads; the
// result does not depend on their number.
TGeneralOptimiseResult OptimiseGeneral(const TGeneralOptimiseProblem& problem, const TStudyOptions& options);

}  // namespace fluvane
