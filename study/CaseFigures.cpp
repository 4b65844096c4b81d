#include "CaseFigures.h"

#include <algorithm>
#include <exception>

#include "EntrancePressureIteration.h"
#include "Errors.h"

namespace fluvane {

namespace {

TCaseFigures FiguresOfSolution(const TFlowSolution& s, SolveOutcome outcome, int sweeps) {
    TCaseFigures figures;
    figures.outcome = outcome == SolveOutcome::Converged ? CaseOutcome::Converged : CaseOutcome::NotConverged;
    figures.entrancePressure = s.P[1];
    figures.uniformity = s.uniformity;
    const auto first = s.QDiff.begin() + 1, last = first + kSegmentCount;
    figures.qDiffMin = *std::min_element(first, last);
    figures.qDiffMax = *std::max_element(first, last);
    figures.sweeps = sweeps;
    return figures;
}

TCaseFigures ErrorFigures(const std::string& message) {
    TCaseFigures figures;
    figures.outcome = CaseOutcome::Error;
    figures.message = message;
    return figures;
}

}  // namespace

TCaseFigures SolveCase(const TAnalysisParameters& parameters, TFlowSolution& workspace) {
    try {
        TIterationHistory history;
        const SolveOutcome outcome = SolveManifold(parameters, workspace, &history);
        return FiguresOfSolution(workspace, outcome, history.sweepCount);
    } catch (const EFluvaneError& error) {
        return ErrorFigures(error.message());
    } catch (const std::exception& error) {
        return ErrorFigures(error.what());
    }
}

const char* OutcomeWord(CaseOutcome outcome) {
    switch (outcome) {
        case CaseOutcome::Converged: return "converged";
        case CaseOutcome::NotConverged: return "not_converged";
        case CaseOutcome::Error: return "error";
        case CaseOutcome::NotRun: break;
    }
    return "not_run";
}

}  // namespace fluvane
