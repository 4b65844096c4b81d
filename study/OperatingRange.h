#pragma once
// How one die copes with the flow rates and fluids it will run: a sweep over
// them, summarised by its worst uniformity.

#include <cstddef>
#include <optional>
#include <vector>

#include "study/CaseFigures.h"

namespace fluvane {

struct TOperatingRangeSummary {
    std::optional<std::size_t> worstCase;  // grid index of the lowest converged uniformity
    double worstUniformity = TCaseFigures::kUnknown;
    std::size_t converged = 0;
    std::size_t notConverged = 0;  // cases whose figures cannot be trusted ...
    std::size_t errors = 0;        // ... or that have none: never the worst case, counted apart
};

// The lowest uniformity among the converged cases (the first of equals).
TOperatingRangeSummary SummariseOperatingRange(const std::vector<TCaseFigures>& figures);

}  // namespace fluvane
