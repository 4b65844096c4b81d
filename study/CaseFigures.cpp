/*
 * Turns one solve of the manifold into the summary figures a study keeps. SolveCase runs
 * SolveManifold in the caller's workspace with a fresh iteration history and reads the figures
 * from the solution. When the solve throws, it keeps only an Error outcome and its message.
 */
#include "study/CaseFigures.h"

#include <algorithm>
#include <exception>

#include "engine/SolveManifold.h"
#include "engine/Errors.h"

namespace fluvane {

TCaseFigures FiguresOfSolve(const TFlowSolution& s, SolveOutcome outcome, int sweeps) {
    TCaseFigures figures;
    figures.outcome = outcome == SolveOutcome::Converged ? CaseOutcome::Converged : CaseOutcome::NotConverged;
    figures.entrancePressure = s.P[1];
    figures.uniformity = s.uniformity;
    // QDiff is read from index 1 through kSegmentCount, just as P is read at index 1.
    const auto first = s.QDiff.begin() + 1, last = first + kSegmentCount;
    figures.qDiffMin = *std::min_element(first, last);
    figures.qDiffMax = *std::max_element(first, last);
    figures.sweeps = sweeps;
    return figures;
}

TCaseFigures FiguresOfError(const std::exception& error) {
    TCaseFigures figures;
    figures.outcome = CaseOutcome::Error;
    // An EFluvaneError gives its own message(); any other exception gives what().
    const auto* fluvaneError = dynamic_cast<const EFluvaneError*>(&error);
    figures.message = fluvaneError != nullptr ? fluvaneError->message() : error.what();
    return figures;
}

TCaseFigures SolveCase(const TAnalysisParameters& parameters, TFlowSolution& workspace) {
    try {
        TIterationHistory history;
        const SolveOutcome outcome = SolveManifold(parameters, workspace, &history);
        return FiguresOfSolve(workspace, outcome, history.sweepCount);
    } catch (const std::exception& error) {
        return FiguresOfError(error);
    }
}

const char* OutcomeWord(CaseOutcome outcome) {
    switch (outcome) {
        case CaseOutcome::Converged: return "converged";
        case CaseOutcome::NotConverged: return "not_converged";
        case CaseOutcome::Error: return "error";
        // NotRun and any value outside the enumerators both give "not_run".
        case CaseOutcome::NotRun: break;
    }
    return "not_run";
}

}  // namespace fluvane
