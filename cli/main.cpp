// fluvane-cli: the calculation run without a window. The fourteen values come
// from the default entry texts or from a data file; messages go to stderr, the
// summary lines of a finished run to stdout.

#include <CLI/CLI.hpp>

#include <new>
#include <string>

#include "cli/CaseFileCommands.h"
#include "run/DefaultCase.h"
#include "cli/ConsoleOutput.h"
#include "cli/NamedOutputs.h"
#include "run/ProcessGuards.h"
#include "textfiles/DecimalSeparator.h"
#include "cli/RunCommand.h"
#include "cli/RunExports.h"
#include "cli/StudyCommands.h"

namespace {

using namespace fluvane;
using namespace fluvane::cli;

int ParseAndRun(int argc, char** argv) {
    // "fluvane-cli sweep|design|optimise|case|solve …"; a data file of that name is reached as ./sweep.
    if (const std::optional<int> status = RunStudyCommand(argc, argv)) return *status;
    if (const std::optional<int> status = RunCaseFileCommand(argc, argv)) return *status;

    CLI::App app{"Fluvane: flow distribution of an end-fed slot die with a tapered cavity.\n"
                 "Writes the result file (input echo, station table, entrance pressure, uniformity)."};
    std::string dataFile;
    TRunRequest request{std::nullopt, kDefaultEntryTexts[kParameterCount], {}};
    CLI::Option* dataFileOption = app.add_option(
        "DATAFILE", dataFile, "Data file of 14 lines \"label = value\"; without it the default case is run");
    app.add_option("-o,--output", request.resultFileName, "Result file name, used as typed")
        ->capture_default_str();
    AddExportOptions(app, request.exports);
    app.set_version_flag("--version", std::string("fluvane-cli ") + FLUVANE_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? kExitConverged : kExitUsageOrDataFile;
    }
    if (dataFileOption->count() > 0) request.dataFile = dataFile;
    if (!OutputsAreApart(request.dataFile.value_or(""), RunOutputs(request.exports, request.resultFileName),
                         kDataFileWords)) {
        return kExitUsageOrDataFile;
    }

    RefreshDecimalSeparator();
    return RunCommand(request);
}

}  // namespace

// Output that did not arrive turns a successful end into a failure; a run that
// already ended otherwise keeps its own status.
int main(int argc, char** argv) {
    IgnoreWriteFailureSignals();
    int status;
    try {
        status = ParseAndRun(argc, argv);
    } catch (const std::bad_alloc&) {
        WriteMessageLine(kOutOfMemoryMessage);
        status = kExitError;
    }
    if (!FinishStandardOutput() && status == kExitConverged) status = kExitError;
    return status;
}
