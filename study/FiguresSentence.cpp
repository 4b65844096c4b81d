/*
 * Writes a case's outcome and figures as one sentence, leaving only how numbers are formatted to
 * the caller.
 */
#include "study/FiguresSentence.h"

#include "engine/PressureUnits.h"
#include "run/MessageGlosses.h"

namespace fluvane {

std::string FiguresSentence(const TCaseFigures& figures, const TNumberText& number) {
    switch (figures.outcome) {
        case CaseOutcome::Error: return "error: " + GlossedMessage(figures.message);
        case CaseOutcome::NotRun: return "not solved (the study was cancelled)";
        case CaseOutcome::Converged:
        case CaseOutcome::NotConverged: break;
    }
    const std::string outcome = figures.outcome == CaseOutcome::Converged ? "converged" : "did not converge";
    // Pressure is converted from pascals to megapascals before the caller formats it; the sweep
    // count bypasses the caller's formatter.
    return outcome + ", uniformity " + number(figures.uniformity) + ", entrance pressure " +
           number(figures.entrancePressure / kPascalsPerMegapascal) + " MPa (" + std::to_string(figures.sweeps) +
           " sweeps)";
}

}  // namespace fluvane
