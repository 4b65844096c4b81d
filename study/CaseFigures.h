#pragma once
// One case of a study, solved in memory, and the figures a study keeps of it.

#include <exception>
#include <limits>
#include <string>

#include "engine/AnalysisParameters.h"
#include "engine/SolveManifold.h"
#include "engine/FlowSolution.h"

namespace fluvane {

enum class CaseOutcome {
    NotRun,        // the study was cancelled before this case
    Converged,
    NotConverged,  // the iteration gave up; the figures are those of its last sweep
    Error,         // an arithmetic fault ended the case; only the message is known
};

struct TCaseFigures {
    static constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

    CaseOutcome outcome = CaseOutcome::NotRun;
    std::string message;                // the error's message; empty otherwise
    double entrancePressure = kUnknown; // Pa
    double uniformity = kUnknown;
    double qDiffMin = kUnknown;         // smallest Q_DIFF, %
    double qDiffMax = kUnknown;         // largest Q_DIFF, %
    int sweeps = 0;                     // sweeps of the entrance-pressure iteration

    bool HasFigures() const { return outcome == CaseOutcome::Converged || outcome == CaseOutcome::NotConverged; }
};

// Solves the case in the given workspace and keeps its figures. An arithmetic
// fault (or any other error of the solve) ends only this case: it becomes an
// Error case with the fault's message. The workspace holds the whole solution
// afterwards.
TCaseFigures SolveCase(const TAnalysisParameters& parameters, TFlowSolution& workspace);

// The figures SolveCase gives, for callers that run the solve themselves: of a
// solve that has ended, and of a case that an error ended (the message of an
// EFluvaneError, else what()).
TCaseFigures FiguresOfSolve(const TFlowSolution& solution, SolveOutcome outcome, int sweeps);
TCaseFigures FiguresOfError(const std::exception& error);

// "converged", "not_converged", "error" (and "not_run"): the words of the exports.
const char* OutcomeWord(CaseOutcome outcome);

}  // namespace fluvane
