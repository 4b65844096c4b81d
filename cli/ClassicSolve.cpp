/*
 * Solves a case of the classic family the way its data file's plain run does, reporting through
 * TConsoleMessages and exporting a station CSV and a result JSON. SolveClassic first maps the
 * general case to classic parameters and refuses the case with kCaseExitUnusable when that mapping
 * throws TInvalidCase. SolveAndExport then shows the input notices, solves, prints the summary
 * lines and writes both exports. A solve that throws becomes one error line with its gloss and an
 * error JSON carrying every input, so the JSON is written on both paths and the CSV only after a
 * solve.
 */
#include "cli/ClassicSolve.h"

#include <new>

#include "run/CalculationRun.h"
#include "cli/CaseFileCommands.h"
#include "run/ClassicCase.h"
#include "cli/ConsoleMessages.h"
#include "cli/ConsoleOutput.h"
#include "engine/Errors.h"
#include "cli/ExportFile.h"
#include "run/InputNotices.h"
#include "run/MessageGlosses.h"
#include "run/ProcessGuards.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ResultJson.h"
#include "textfiles/ResultRecord.h"
#include "textfiles/StationCsv.h"
#include "model/ModelErrors.h"

namespace fluvane::cli {

namespace {

// The program name and version stamped into both the result JSON and the error JSON.
const TProgramIdentity kProgram{"fluvane-cli", FLUVANE_VERSION};

TInputsRead AllInputs(const TAnalysisParameters& parameters) {
    TInputsRead inputs;
    // Copies each parameter through its member pointer in kParameterFields, so the error JSON
    // records the inputs in that table's order.
    for (int k = 0; k < kParameterCount; ++k) inputs[k] = parameters.*kParameterFields[k];
    return inputs;
}

// The plain run's solve and messages; the error's text as the plain run shows it.
int SolveAndExport(const TAnalysisParameters& parameters, const TClassicOutputs& outputs) {
    // When either export goes to standard output, the summary lines move to standard error so they
    // do not land among the exported bytes.
    const bool standardOutputTaken =
        outputs.csv.name == kStandardOutputName || outputs.json.name == kStandardOutputName;
    const char separator = ProgramDecimalSeparator();
    TFlowSolution solution;
    TConsoleMessages messages(solution, standardOutputTaken ? SummaryStream::StandardError : SummaryStream::StandardOutput,
                              separator);
    // Notices come before the solve, so they are shown even when the solve then throws.
    for (const std::string& notice : ImpossibleInputNotices(parameters, separator)) messages.ShowNotice(notice);
    std::string errorText;
    try {
        TIterationHistory history;
        const SolveOutcome outcome = SolveManifold(parameters, solution, &history);
        if (outcome == SolveOutcome::NotConverged) messages.ShowMessage(kNotConvergedMessage);
        messages.ShowFinish(outcome);
        const TResultRecord record = ResultRecordFromSolution(parameters, solution, outcome, history.sweepCount);
        // Both writes are attempted before the check, so a failed CSV still leaves the JSON
        // written; a failed write outranks the convergence status in the exit code.
        const bool csvWritten = WriteOutput(outputs.csv, StationCsv(record));
        const bool jsonWritten = WriteOutput(outputs.json, ResultJson(kProgram, record));
        if (!csvWritten || !jsonWritten) return kCaseExitNotWritten;
        return outcome == SolveOutcome::Converged ? kCaseExitDone : kCaseExitNotConverged;
    } catch (const EFluvaneError& error) {
        errorText = ErrorBoxText(error.message());
    } catch (const std::bad_alloc&) {
        errorText = ErrorBoxText(kOutOfMemoryMessage);
    } catch (const std::exception& error) {
        errorText = ErrorBoxText(error.what());
    }
    messages.ShowGlossedErrorMessage(errorText, MessageGloss(errorText));
    const bool jsonWritten = WriteOutput(outputs.json, ErrorJson(kProgram, AllInputs(parameters), errorText));
    return jsonWritten ? kCaseExitNoSolution : kCaseExitNotWritten;
}

}  // namespace

int SolveClassic(const std::string& caseFile, const model::TGeneralCase& generalCase, const TClassicOutputs& outputs) {
    TAnalysisParameters parameters;
    try {
        parameters = ClassicParametersOfCase(generalCase);
    } catch (const model::TInvalidCase& error) {
        WriteMessageLine("\"" + caseFile + "\": " + error.what());
        return kCaseExitUnusable;
    }
    return SolveAndExport(parameters, outputs);
}

}  // namespace fluvane::cli
