/*
 * Reduces a sweep's figures to a summary: outcome counts from CountOutcomes, and the worst
 * converged case from WorstConvergedCase, whose uniformity is read only when there is one.
 */
#include "study/OperatingRange.h"

#include "study/SweepResult.h"

namespace fluvane {

TOperatingRangeSummary SummariseOperatingRange(const std::vector<TCaseFigures>& figures) {
    const TOutcomeCounts counts = CountOutcomes(figures);
    TOperatingRangeSummary summary;
    summary.worstCase = WorstConvergedCase(figures);
    if (summary.worstCase) summary.worstUniformity = figures[*summary.worstCase].uniformity;
    summary.converged = counts.converged;
    summary.notConverged = counts.notConverged;
    summary.errors = counts.errors;
    return summary;
}

}  // namespace fluvane
