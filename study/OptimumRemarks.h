#pragma once
// What a reader of the optimiser's answer must know besides the best case:
// that it lies on a bound of an input or on the pressure cap (so that the
// best within wider limits may lie beyond), or, when no case met the cap,
// the lowest entrance pressure the searches reached and where. The same
// sentences on the command line and in the window; only how numbers and
// values are written is the caller's.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "study/FiguresSentence.h"
#include "study/Optimiser.h"

namespace fluvane {

// A chosen input within this fraction of its bounds' span from a bound lies on
// it: ten times the step the searches stop at (1e-5 of the span).
inline constexpr double kOnBoundFraction = 1e-4;
// An entrance pressure within this fraction of the cap below it lies on the cap.
inline constexpr double kOnCapFraction = 1e-3;

enum class TBoundSide { Low, High };

struct TBoundContact {
    int parameter;
    TBoundSide side;
    double bound;
    double value;
};

// The chosen inputs of the best case that lie on a bound, in the order of the axes.
std::vector<TBoundContact> InputsOnBounds(const TOptimiseProblem& problem, const TAnalysisParameters& best);

// Whether the best case's entrance pressure lies on the cap (false without a cap).
bool PressureOnCap(const TOptimiseProblem& problem, const TCaseFigures& best);

// "γ = 0.1" as the caller writes an input and its value.
using TValueText = std::function<std::string(int parameter, double value)>;

// The sentences to print after the best case (found) or after "no feasible
// case" (not found); none when there is nothing to add. Numbers without unit
// through number, inputs with their values through value.
std::vector<std::string> OptimumRemarks(const TOptimiseProblem& problem, const TOptimiseResult& result,
                                        const TNumberText& number, const TValueText& value);

}  // namespace fluvane
