// fluvane-cli solve: a case file solved by the general model, its summary on
// standard output and its stations as CSV and JSON; with --classic a case of
// the classic family solved by the classic engine, as its data file's run.

#include <iostream>
#include <string>

#include "cli/CaseFileCommands.h"
#include "cli/CaseFileSupport.h"
#include "cli/ClassicSolve.h"
#include "cli/ConsoleOutput.h"
#include "cli/ExportFile.h"
#include "textfiles/DecimalSeparator.h"
#include "engine/PressureUnits.h"
#include "cli/StudyCommandSupport.h"
#include "model/GeneralSolve.h"
#include "model/ModelErrors.h"
#include "textfiles/GeneralSolutionCsv.h"
#include "textfiles/GeneralSolutionJson.h"

namespace fluvane::cli {

namespace {

// Names the program in the JSON reports.
const TProgramIdentity kProgram{"fluvane-cli", FLUVANE_VERSION};

// Each output carries its option name for messages; an empty name means the output was not asked
// for.
struct TSolveArguments {
    std::string caseFile;
    TNamedOutput csv{"--csv", ""};
    TNamedOutput json{"--json", ""};
    bool classic = false;
};

// An empty name would read as "not asked for".
std::string NonEmptyFileName(const std::string& name) { return name.empty() ? "the file name is empty" : ""; }

// The figures a die designer reads first, each with its unit.
std::string SummaryText(const model::TGeneralSolution& solution) {
    // The pressure is held in pascals and shown in MPa; each figure has its own number of
    // decimals.
    return "   Entrance pressure (MPa)  =  " + FixedText(solution.entrancePressure / kPascalsPerMegapascal, 6) + "\n" +
           "   Uniformity (-)           =  " + FixedText(solution.uniformity, 6) + "\n" +
           "   Largest deviation (%)    =  " + FixedText(solution.maxDeviationPct, 4) + "\n" +
           "   Mean residence time (s)  =  " + FixedText(solution.meanResidenceTime, 3) + "\n" +
           "   Dead zone (cm)           =  " + FixedText(solution.deadZone, 4) + "\n";
}

// Summary lines on standard output would land inside an output written there.
void ShowSummary(const std::string& text, bool standardOutputTaken) {
    // The summary goes whole to standard output when no output takes it.
    if (!standardOutputTaken) {
        std::cout << text;
        return;
    }
    std::size_t start = 0;
    // Splits at each newline and writes the pieces as message lines; text after the last newline
    // is not written, and SummaryText ends every line with one.
    for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        WriteMessageLine(text.substr(start, end - start));
    }
}

int SolveGeneral(const TSolveArguments& arguments, const model::TGeneralCase& generalCase) {
    // Worked out once, before the solve, from the two output names.
    const bool standardOutputTaken = OutputsTakeStandardOutput({arguments.csv, arguments.json});
    try {
        const model::TGeneralSolution solution = model::SolveGeneralCase(generalCase);
        ShowSummary(SummaryText(solution), standardOutputTaken);
        // Both writes are done before the results are combined, so a failed CSV still lets the
        // JSON be written.
        const bool csvWritten = WriteOutput(arguments.csv, GeneralSolutionCsv(solution));
        const bool jsonWritten = WriteOutput(arguments.json, GeneralSolutionJson(kProgram, generalCase, solution));
        return csvWritten && jsonWritten ? kCaseExitDone : kCaseExitNotWritten;
    } catch (const model::TInvalidCase& error) {
        WriteMessageLine("\"" + arguments.caseFile + "\": " + error.what());
        return kCaseExitUnusable;
    } catch (const std::bad_alloc&) {
        // Rethrown so the general catch below does not turn running out of memory into a case with
        // no solution.
        throw;
    } catch (const std::exception& error) {
        // No steady solution (or another failure of the solve): the JSON says so too.
        WriteMessageLine(error.what());
        // The status says no solution only when the JSON step succeeded; otherwise the not-written
        // status wins.
        const bool jsonWritten = WriteOutput(arguments.json, GeneralErrorJson(kProgram, generalCase, error.what()));
        return jsonWritten ? kCaseExitNoSolution : kCaseExitNotWritten;
    }
}

}  // namespace

// Parsing and the separator come first, then the output check and the case read, and only then the
// chosen engine.
int RunSolveCommand(int argc, char** argv) {
    CLI::App app{"Solves a case file (JSON) with the general die model: prints the entrance pressure, uniformity,\n"
                 "largest deviation, mean residence time and dead zone, and writes the stations as CSV and JSON."};
    app.name("fluvane-cli solve");
    TSolveArguments arguments;
    app.add_option("CASE", arguments.caseFile, "Case file (JSON)")->required();
    app.add_option("--csv", arguments.csv.name, "Write the station table as CSV to FILE; - is standard output")
        ->type_name("FILE")
        ->check(NonEmptyFileName);
    app.add_option("--json", arguments.json.name,
                   "Write the case, outcome, figures and stations as JSON to FILE, even when the case has no "
                   "steady solution; - is standard output")
        ->type_name("FILE")
        ->check(NonEmptyFileName);
    app.add_flag("--classic", arguments.classic,
                 "Solve a case of the classic family (end-fed, taper, linear land, constant gap, power law) with "
                 "the classic engine: the numbers, CSV and JSON of its data file's run");
    if (const std::optional<int> status = ParseStudyArguments(app, argc, argv)) return *status;
    RefreshDecimalSeparator();

    // Done before the case is read, so an output that names the case file is refused before
    // anything is written.
    if (!OutputsAreApart(arguments.caseFile, {arguments.csv, arguments.json})) return kCaseExitUnusable;
    const std::optional<model::TGeneralCase> generalCase = ReadCaseFile(arguments.caseFile);
    if (!generalCase) return kCaseExitUnusable;
    if (arguments.classic) {
        // The classic path takes the same outputs and makes its own exit status.
        return SolveClassic(arguments.caseFile, *generalCase, {arguments.csv, arguments.json});
    }
    return SolveGeneral(arguments, *generalCase);
}

}  // namespace fluvane::cli
