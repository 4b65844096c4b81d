#include "study/OperatingRange.h"

namespace fluvane {

TOperatingRangeSummary SummariseOperatingRange(const std::vector<TCaseFigures>& figures) {
    TOperatingRangeSummary summary;
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const TCaseFigures& f = figures[index];
        switch (f.outcome) {
            case CaseOutcome::NotConverged: ++summary.notConverged; continue;
            case CaseOutcome::Error: ++summary.errors; continue;
            case CaseOutcome::NotRun: continue;
            case CaseOutcome::Converged: ++summary.converged; break;
        }
        if (!summary.worstCase || f.uniformity < summary.worstUniformity) {
            summary.worstCase = index;
            summary.worstUniformity = f.uniformity;
        }
    }
    return summary;
}

}  // namespace fluvane
