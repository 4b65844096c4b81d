// fluvane-cli case: the case file of a classic data file, the fourteen values
// at full precision, as the general model and solve --classic read it.

#include <filesystem>
#include <string>

#include "cli/CaseFileCommands.h"
#include "cli/CaseFileSupport.h"
#include "run/ClassicCase.h"
#include "cli/ConsoleOutput.h"
#include "cli/ExportFile.h"
#include "textfiles/DecimalSeparator.h"
#include "cli/StudyCommandSupport.h"
#include "textfiles/GeneralCaseJson.h"

namespace fluvane::cli {

namespace {

// The case's name: the data file's own name, without its folders.
std::string CaseName(const std::string& dataFile) {
    if (dataFile.empty()) return "default case";
    return std::filesystem::path(dataFile).filename().string();
}

}  // namespace

int RunCaseCommand(int argc, char** argv) {
    CLI::App app{"Writes the case file (JSON) of a classic data file: the same fourteen values at full precision,\n"
                 "an end-fed die with the taper cavity, a linear land, a constant gap and a power-law fluid at "
                 "25 °C."};
    app.name("fluvane-cli case");
    std::string dataFile;
    TNamedOutput output{"-o", kStandardOutputName};
    app.add_option("DATAFILE", dataFile, "Data file of 14 lines \"label = value\"; without it the default case");
    app.add_option("-o,--output", output.name, "Case file to write; - (the default) is standard output")
        ->type_name("FILE");
    if (const std::optional<int> status = ParseStudyArguments(app, argc, argv)) return *status;
    RefreshDecimalSeparator();

    if (!dataFile.empty() && !OutputsAreApart(dataFile, {output})) return kCaseExitUnusable;
    const std::optional<TAnalysisParameters> parameters = ReadStudyCase(dataFile);
    if (!parameters) return kCaseExitUnusable;
    const std::string text = GeneralCaseText(GeneralCaseOfClassic(*parameters, CaseName(dataFile)));
    return WriteOutput(output, text) ? kCaseExitDone : kCaseExitNotWritten;
}

}  // namespace fluvane::cli
