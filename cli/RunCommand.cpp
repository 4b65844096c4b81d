/*
 * Runs one calculation from the command line: the case texts come from the data file or the
 * default case, summary lines go to standard error when the result file or an export takes
 * standard output, and RunAndExport does the run and the exports, whose outcome then becomes the
 * exit status.
 */
#include "cli/RunCommand.h"

#include "cli/CaseTexts.h"
#include "cli/ConsoleMessages.h"
#include "cli/ConsoleOutput.h"
#include "cli/NamedOutputs.h"
#include "textfiles/DecimalSeparator.h"

namespace fluvane::cli {

namespace {

int ExitStatusFor(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Converged: return kExitConverged;
        case RunOutcome::NotConverged: return kExitNotConverged;
        case RunOutcome::ResultFileNotOpened: return kExitResultFileNotOpened;
        // An error-ended run, and any outcome not listed, falls through to the general error
        // status.
        case RunOutcome::EndedByError: break;
    }
    return kExitError;
}

}  // namespace

int RunCommand(const TRunRequest& request) {
    const char separator = ProgramDecimalSeparator();
    std::optional<TEntryTexts> texts = request.dataFile
                                           ? DataFileCaseTexts(*request.dataFile, request.resultFileName)
                                           : DefaultCaseTexts(request.resultFileName, separator);
    // The texts could not be made, for example an unreadable data file: exit status 2.
    if (!texts) return kExitUsageOrDataFile;

    // Summary lines written to standard output would land inside the result file
    // or an export written there.
    const bool standardOutputTaken = OutputsTakeStandardOutput(RunOutputs(request.exports, request.resultFileName));
    const SummaryStream summaryStream =
        standardOutputTaken ? SummaryStream::StandardError : SummaryStream::StandardOutput;
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TConsoleMessages messages(solution, summaryStream, separator);
    const TExportedRun run = RunAndExport(*texts, separator, parameters, solution, messages, request.exports);
    // A failed export outranks the run's outcome: even a converged run then exits with status 5.
    return run.exportsWritten ? ExitStatusFor(run.outcome) : kExitExportNotWritten;
}

}  // namespace fluvane::cli
