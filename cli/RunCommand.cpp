#include "cli/RunCommand.h"

#include "cli/CaseTexts.h"
#include "cli/ConsoleMessages.h"
#include "cli/ConsoleOutput.h"
#include "cli/SameFile.h"
#include "textfiles/DecimalSeparator.h"

namespace fluvane::cli {

namespace {

int ExitStatusFor(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Converged: return kExitConverged;
        case RunOutcome::NotConverged: return kExitNotConverged;
        case RunOutcome::ResultFileNotOpened: return kExitResultFileNotOpened;
        case RunOutcome::EndedByError: break;
    }
    return kExitError;
}

// The result file replaces whatever it names; the data file being read must not
// be among that.
bool ResultFileIsTheDataFile(const TRunRequest& request) {
    if (!request.dataFile || !NamesSameFile(*request.dataFile, request.resultFileName)) return false;
    WriteMessageLine("The result file \"" + request.resultFileName + "\" is the data file \"" + *request.dataFile +
                     "\"; the data file is never overwritten.");
    return true;
}

}  // namespace

int RunCommand(const TRunRequest& request) {
    if (ResultFileIsTheDataFile(request)) return kExitUsageOrDataFile;
    const char separator = ProgramDecimalSeparator();
    std::optional<TEntryTexts> texts = request.dataFile
                                           ? DataFileCaseTexts(*request.dataFile, request.resultFileName)
                                           : DefaultCaseTexts(request.resultFileName, separator);
    if (!texts) return kExitUsageOrDataFile;

    // Summary lines written to standard output would land inside the result file
    // when that is where standard output goes.
    // So would they inside an export written there.
    const bool standardOutputTaken =
        NamesStandardOutput(request.resultFileName) || request.exports.TakesStandardOutput();
    const SummaryStream summaryStream =
        standardOutputTaken ? SummaryStream::StandardError : SummaryStream::StandardOutput;
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TConsoleMessages messages(solution, summaryStream, separator);
    const TExportedRun run = RunAndExport(*texts, separator, parameters, solution, messages, request.exports);
    return run.exportsWritten ? ExitStatusFor(run.outcome) : kExitExportNotWritten;
}

}  // namespace fluvane::cli
