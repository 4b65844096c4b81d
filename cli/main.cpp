// fluvane-cli: the calculation run without a window. The fourteen values come
// from the default entry texts or from a data file; messages go to stderr, the
// summary lines of a finished run to stdout.

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "CalculationRun.h"
#include "DataFile.h"
#include "NumberText.h"
#include "ResultFileLines.h"
#include "StudyCommands.h"

namespace {

using namespace fluvane;

enum ExitStatus {
    kExitConverged = 0,
    kExitError = 1,
    kExitUsageOrDataFile = 2,
    kExitNotConverged = 3,
    kExitResultFileNotOpened = 4,
};

class TConsoleMessages : public TRunMessages {
public:
    explicit TConsoleMessages(const TFlowSolution& solution) : solution_(solution) {}
    void ShowMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void ShowErrorMessage(const std::string& text) override { std::cerr << text << '\n'; }
    void ShowFinish(SolveOutcome) override {
        std::cout << EntrancePressureLine(solution_) << '\n' << UniformityLine(solution_) << '\n';
    }

private:
    const TFlowSolution& solution_;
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
    // "fluvane-cli sweep|design|optimise …"; a data file of that name is reached as ./sweep.
    if (const std::optional<int> status = RunStudyCommand(argc, argv)) return *status;

    CLI::App app{"Fluvane: flow distribution of an end-fed slot die with a tapered cavity.\n"
                 "Writes the result file (input echo, station table, entrance pressure, uniformity)."};
    std::string dataFile;
    std::string resultFileName = kDefaultEntryTexts[kParameterCount];
    CLI::Option* dataFileOption = app.add_option(
        "DATAFILE", dataFile, "Data file of 14 lines \"label = value\"; without it the default case is run");
    app.add_option("-o,--output", resultFileName, "Result file name, used as typed")
        ->capture_default_str();
    app.set_version_flag("--version", std::string("fluvane-cli ") + FLUVANE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : kExitUsageOrDataFile;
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
    TConsoleMessages messages(solution);
    return ExitStatusFor(RunCalculation(texts, parameters, solution, messages));
}
