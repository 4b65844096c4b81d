// fluvane-cli: the calculation run without a window. The fourteen values come
// from the default entry texts or from a data file; messages go to stderr, the
// summary lines of a finished run to stdout (to stderr when an export takes stdout).

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "CalculationRun.h"
#include "DataFile.h"
#include "NumberText.h"
#include "ResultFileLines.h"
#include "RunExports.h"

namespace {

using namespace fluvane;

enum ExitStatus {
    kExitConverged = 0,
    kExitError = 1,
    kExitUsageOrDataFile = 2,
    kExitNotConverged = 3,
    kExitResultFileNotOpened = 4,
    kExitExportNotWritten = 5,
};

class TConsoleMessages : public TRunMessages {
public:
    TConsoleMessages(const TFlowSolution& solution, std::ostream& summary) : solution_(solution), summary_(summary) {}
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void ShowErrorMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void ShowFinish(SolveOutcome) override {
        summary_ << EntrancePressureLine(solution_) << '\n' << UniformityLine(solution_) << '\n';
    }

private:
    const TFlowSolution& solution_;
    std::ostream& summary_;
};

// The entry texts a data file gives: all fourteen values (the command line has no
// disabled fields), or the message that rejects the file.
std::optional<TEntryTexts> EntryTextsFromDataFile(const std::string& path, TEntryTexts texts) {
    const std::optional<TDataLines> lines = ReadDataLines(path);
    if (!lines) {
        std::cerr << kDataFileCannotOpenMessage << '\n';
        return std::nullopt;
    }
    const std::optional<TDataValues> values = ExtractDataValues(*lines);
    if (!values) {
        std::cerr << NotCorrectDataFileMessage(path) << '\n';
        return std::nullopt;
    }
    for (int k = 0; k < kParameterCount; ++k) texts[k] = (*values)[k];
    return texts;
}

int ExitStatusFor(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Converged: return kExitConverged;
        case RunOutcome::NotConverged: return kExitNotConverged;
        case RunOutcome::ResultFileNotOpened: return kExitResultFileNotOpened;
        case RunOutcome::EndedByError: break;
    }
    return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Fluvane: flow distribution of an end-fed slot die with a tapered cavity.\n"
                 "Writes the result file (input echo, station table, entrance pressure, uniformity)."};
    std::string dataFile;
    std::string resultFileName = kDefaultEntryTexts[kParameterCount];
    CLI::Option* dataFileOption = app.add_option(
        "DATAFILE", dataFile, "Data file of 14 lines \"label = value\"; without it the default case is run");
    app.add_option("-o,--output", resultFileName, "Result file name, used as typed")
        ->capture_default_str();
    TExportRequest exports;
    AddExportOptions(app, exports);
    app.set_version_flag("--version", std::string("fluvane-cli ") + FLUVANE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : kExitUsageOrDataFile;
    }
    if (const std::optional<std::string> problem = ExportRequestProblem(exports, resultFileName)) {
        std::cerr << *problem << '\n';
        return kExitUsageOrDataFile;
    }

    RefreshDecimalSeparator();
    TEntryTexts texts = kDefaultEntryTexts;
    texts[kParameterCount] = resultFileName;
    if (dataFileOption->count() > 0) {
        const std::optional<TEntryTexts> fromFile = EntryTextsFromDataFile(dataFile, texts);
        if (!fromFile) return kExitUsageOrDataFile;
        texts = *fromFile;
    }

    TAnalysisParameters parameters;
    TFlowSolution solution;
    TConsoleMessages messages(solution, exports.SummaryStream());
    const TExportedRun run = RunAndExport(texts, parameters, solution, messages, exports);
    return run.exportsWritten ? ExitStatusFor(run.outcome) : kExitExportNotWritten;
}
