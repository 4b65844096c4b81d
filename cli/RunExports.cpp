/*
 * Runs the calculation through a message wrapper that keeps the last error text, then writes the
 * exports asked for: the CSV station table and result JSON when the run produced results, and
 * otherwise an error JSON that holds the message and only the inputs read before the run stopped.
 * The inputs are set to NaN first so the error report can tell read from unread fields. The same
 * file also registers the --csv and --json options and checks that their names do not clash with
 * each other or with the result file.
 */
#include "cli/RunExports.h"

#include <cmath>
#include <limits>

#include "cli/ConsoleOutput.h"
#include "cli/ExportFile.h"
#include "textfiles/ResultFile.h"
#include "textfiles/ResultJson.h"
#include "textfiles/ResultRecord.h"
#include "textfiles/StationCsv.h"

namespace fluvane {

namespace {

// Names the program in both JSON reports.
const TProgramIdentity kProgram{"fluvane-cli", FLUVANE_VERSION};

// Passes every message on and keeps the error's text for the JSON report.
class TErrorTextKept : public TRunMessages {
public:
    explicit TErrorTextKept(TRunMessages& messages) : messages_(messages) {}
    void ShowMessage(const std::string& text) override { messages_.ShowMessage(text); }
    void ShowErrorMessage(const std::string& text) override {
        // Overwritten on each error shown, so the report carries the last one.
        errorText_ = text;
        messages_.ShowErrorMessage(text);
    }
    // The JSON keeps the text as the error box shows it; the console adds the gloss.
    void ShowGlossedErrorMessage(const std::string& text, const std::string& gloss) override {
        errorText_ = text;
        messages_.ShowGlossedErrorMessage(text, gloss);
    }
    void ShowNotice(const std::string& text) override { messages_.ShowNotice(text); }
    void ShowFinish(SolveOutcome outcome) override { messages_.ShowFinish(outcome); }
    const std::string& ErrorText() const { return errorText_; }

private:
    TRunMessages& messages_;
    // Empty when no error message passed through, for example after a run that reached its
    // results.
    std::string errorText_;
};

// The run reads the inputs one by one and stops at the first text that is not
// a number. No text reads as NaN, so an input still NaN after the run was not read.
void MarkInputsUnread(TAnalysisParameters& parameters) {
    // Every parameter field is reset, so nothing from an earlier run counts as read.
    for (double TAnalysisParameters::*field : kParameterFields) {
        parameters.*field = std::numeric_limits<double>::quiet_NaN();
    }
}

TInputsRead InputsRead(const TAnalysisParameters& parameters) {
    TInputsRead inputs;
    for (int k = 0; k < kParameterCount; ++k) {
        const double value = parameters.*kParameterFields[k];
        // Only the fields the run assigned get a value in the report; the NaN ones are left out.
        if (!std::isnan(value)) inputs[k] = value;
    }
    return inputs;
}

std::string ExportName(const std::string& path) {
    // "-" is named as standard output in messages; any other path is quoted.
    return path == kStandardOutputName ? std::string("standard output") : "\"" + path + "\"";
}

// Nothing to do when the export was not asked for.
bool Export(const std::string& path, const std::string& bytes) {
    // Also returns true when the write succeeded; false only after a failure has been reported.
    if (path.empty()) return true;
    const std::optional<std::string> failure = WriteExportFile(path, bytes);
    if (!failure) return true;
    cli::WriteMessageLine(ExportName(path) + " cannot be written: " + *failure);
    return false;
}

bool ExportResults(const TExportRequest& request, const TResultRecord& record) {
    // Both results are computed before they are combined, so a failed CSV still lets the JSON be
    // written.
    const bool csvWritten = Export(request.csvPath, StationCsv(record));
    const bool jsonWritten = Export(request.jsonPath, ResultJson(kProgram, record));
    return csvWritten && jsonWritten;
}

bool ExportError(const TExportRequest& request, const TAnalysisParameters& parameters, const std::string& message) {
    // The error JSON has no stations, only the inputs read and the message.
    return Export(request.jsonPath, ErrorJson(kProgram, InputsRead(parameters), message));
}

// An empty name would read as "not asked for".
std::string NonEmptyFileName(const std::string& name) { return name.empty() ? "the file name is empty" : ""; }

}  // namespace

// True when either export writes to "-".
bool TExportRequest::TakesStandardOutput() const {
    return csvPath == kStandardOutputName || jsonPath == kStandardOutputName;
}

void AddExportOptions(CLI::App& app, TExportRequest& request) {
    app.add_option("--csv", request.csvPath,
                   "Also write the station table as CSV (UTF-8, \".\" decimals) to FILE; - is standard output")
        ->type_name("FILE")
        ->check(NonEmptyFileName);
    app.add_option("--json", request.jsonPath,
                   "Also write the run (inputs, outcome, figures, stations) as JSON to FILE, even after an "
                   "error; - is standard output")
        ->type_name("FILE")
        ->check(NonEmptyFileName);
}

std::optional<std::string> ExportRequestProblem(const TExportRequest& request, const std::string& resultFileName) {
    const std::string& csv = request.csvPath;
    const std::string& json = request.jsonPath;
    // Checked first, since two exports cannot share one stream.
    if (csv == kStandardOutputName && json == kStandardOutputName) {
        return "--csv and --json cannot both write to standard output";
    }
    // "-" as the result file name is a file of that name, not standard output.
    auto namesFile = [](const std::string& path, const std::string& file) {
        // Compares spellings only; "-" and unused exports never count as naming a file.
        return !path.empty() && path != kStandardOutputName && path == file;
    };
    if (namesFile(csv, json)) return "--csv and --json name the same file";
    // An export naming the result file would overwrite it.
    if (namesFile(csv, resultFileName) || namesFile(json, resultFileName)) return "--csv or --json names the result file";
    return std::nullopt;
}

TExportedRun RunAndExport(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                          TFlowSolution& solution,
                          TRunMessages& messages, const TExportRequest& request) {
    // Must come before the run, since InputsRead relies on unread fields still being NaN.
    MarkInputsUnread(parameters);
    TErrorTextKept errorTextKept(messages);
    TIterationHistory history;
    // The wrapper goes in place of the caller's messages so the error text is seen as it passes.
    const RunOutcome outcome = RunCalculation(texts, decimalSeparator, parameters, solution, errorTextKept, &history);
    switch (outcome) {
        case RunOutcome::Converged:
        case RunOutcome::NotConverged: {
            // The record states whether the run converged; a run that did not converge still
            // exports its stations.
            const SolveOutcome solved =
                outcome == RunOutcome::Converged ? SolveOutcome::Converged : SolveOutcome::NotConverged;
            // The sweep count from the history goes into the record.
            const TResultRecord record = ResultRecordFromSolution(parameters, solution, solved, history.sweepCount);
            return {outcome, ExportResults(request, record)};
        }
        case RunOutcome::ResultFileNotOpened:
            // No error message passes through in this case, so the JSON uses the fixed file
            // message instead.
            return {outcome, ExportError(request, parameters, kFileCannotOpenMessage)};
        case RunOutcome::EndedByError:
            break;
    }
    // An error-ended run; the JSON carries the last error text the wrapper kept.
    return {outcome, ExportError(request, parameters, errorTextKept.ErrorText())};
}

}  // namespace fluvane
