// fluvane-cli optimise: the most uniform case within bounds on chosen inputs,
// optionally under a cap on the entrance pressure, written as a data file.

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CaseFileStudies.h"
#include "cli/ConsoleOutput.h"
#include "textfiles/DecimalSeparator.h"
#include "study/Optimiser.h"
#include "study/OptimumRemarks.h"
#include "engine/ParameterNames.h"
#include "engine/PressureUnits.h"
#include "cli/ProgressBar.h"
#include "textfiles/ShortestNumber.h"
#include "cli/StudyCommandSupport.h"
#include "cli/StudyCommands.h"
#include "cli/StudyJson.h"

namespace fluvane {

namespace {


// A case file's best case goes to best.json unless -o names a file.
constexpr const char* kDefaultBestFile = "best.txt";

// Raw command-line values: the texts are parsed only after the case-file branch is ruled out,
// since a case file takes them unparsed.
struct TOptimiseArguments {
    std::string dataFile;
    std::vector<std::string> axisTexts;
    // Empty when --max-pressure is absent; then the problem gets no cap.
    std::string maxPressureText;  // MPa, written with "."
    int threads = 0;
    std::string outputName = kDefaultBestFile;
    std::string jsonName;
};

// Parameter indices of the bounded inputs, in the order the --vary options were given, so CaseJson
// can tell the chosen inputs from the fixed ones.
std::vector<int> ChosenInputs(const TOptimiseProblem& problem) {
    std::vector<int> inputs;
    for (const TBoundsAxis& axis : problem.axes) inputs.push_back(axis.parameter);
    return inputs;
}

// What the answer adds: a chosen input on a bound, the pressure on the cap, or
// the lowest pressure reached when nothing met the cap.
std::vector<std::string> Remarks(const TOptimiseProblem& problem, const TOptimiseResult& result) {
    // Both formatters below use the program's separator, so the remarks match the rest of the
    // printed text.
    const char separator = ProgramDecimalSeparator();
    // Six significant digits, then the separator swapped in; for example 0.0012345678 prints as
    // "0.00123457", or "0,00123457" with a comma separator.
    const auto number = [separator](double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", value);
        std::string written = text;
        for (char& c : written)
            if (c == '.') c = separator;
        return written;
    };
    // An input shown by its short name with a full-precision value, the way the data file spells
    // it.
    const auto value = [separator](int parameter, double chosen) {
        return std::string(kParameterNames[parameter].shortName) + " = " + FullPrecisionEntryText(chosen, separator);
    };
    // OptimumRemarks decides which remarks apply and uses the two formatters only to write them.
    return OptimumRemarks(problem, result, number, value);
}

// The report after a found optimum: a header counting solves and starts, one line per bounded
// input with its bounds, the figures, then the remarks.
std::string BestText(const TOptimiseProblem& problem, const TOptimiseResult& result, const TDataFileCase& best) {
    const char separator = ProgramDecimalSeparator();
    // Singular wording only when exactly one start was made.
    std::string text = "Best of " + std::to_string(result.solves) + " solves from " + std::to_string(result.starts) +
                       (result.starts == 1 ? " starting point:\n" : " starting points:\n");
    for (const TBoundsAxis& axis : problem.axes) {
        // The value printed comes from the re-solved case through the member pointer for that
        // input, not from result.best.
        text += std::string("   ") + kParameterNames[axis.parameter].shortName + " = " +
                FullPrecisionEntryText(best.parameters.*kParameterFields[axis.parameter], separator) + "   (bounds " +
                FullPrecisionEntryText(axis.low, separator) + " to " + FullPrecisionEntryText(axis.high, separator) + ")\n";
    }
    // SixDecimals keeps very small or very large figures readable in this sentence.
    text += "   " + FiguresSentence(best.figures, SixDecimals) + "\n";
    // Judged on the case as written, whose values and figures are printed.
    TOptimiseResult written = result;
    // The copy keeps found, solves and starts from the search and takes only the best values and
    // figures from the written case.
    written.best = best.parameters;
    written.bestFigures = best.figures;
    for (const std::string& remark : Remarks(problem, written)) text += "   " + remark + "\n";
    return text;
}

// The reasons listed are the ones a case can be excluded for; the pressure reason is added only
// when a cap was set.
std::string NothingFoundText(const TOptimiseProblem& problem, const TOptimiseResult& result) {
    std::string text = "No feasible case in " + std::to_string(result.solves) +
                       " solves: every case gave up, ended in an error";
    if (problem.maxEntrancePressure) {
        // The cap is held in pascals and is turned back into MPa here, the unit it was given in.
        text += " or needs an entrance pressure above " +
                FixedText(*problem.maxEntrancePressure / kPascalsPerMegapascal, 6) + " MPa";
    }
    return text + ".";
}

TJson OptimiseJson(const TOptimiseProblem& problem, const TOptimiseResult& result, const TDataFileCase* best,
                   const std::string& fileName) {
    // Written even when nothing was found; then "best" and "data_file" are null and the counts
    // still show how much was tried.
    TJson document = StudyDocument("optimise", problem.base);
    TJson& bounds = document["bounds"] = TJson::object();
    for (const TBoundsAxis& axis : problem.axes) {
        // One key per input short name, each holding the pair [low, high].
        bounds[kParameterNames[axis.parameter].shortName] = {axis.low, axis.high};
    }
    document["max_entrance_pressure_Pa"] =
        problem.maxEntrancePressure ? NumberOrNull(*problem.maxEntrancePressure) : TJson(nullptr);
    document["found"] = result.found;
    // ChosenInputs tells CaseJson which inputs the search varied.
    document["best"] = best ? CaseJson(best->parameters, ChosenInputs(problem), best->figures) : TJson(nullptr);
    document["solves"] = result.solves;
    document["starts"] = result.starts;
    // The output file is named only when a best case exists to be written there.
    document["data_file"] = best ? TJson(fileName) : TJson(nullptr);
    return document;
}

// Returns an exit status when parsing ends the command (help shown or a bad option), and nullopt
// when the command should go on.
std::optional<int> ParseOptimiseArguments(int argc, char** argv, TOptimiseArguments& arguments) {
    CLI::App app{"Finds the most uniform outflow with the chosen inputs within their bounds (the other inputs as\n"
                 "in the case), optionally under a cap on the entrance pressure. Local searches (NLopt BOBYQA, or\n"
                 "COBYLA under a cap) start from the uniform-flow design, the centre of the bounds\n"
                 "and the case itself. A case that does not converge or ends in an error never counts. Writes the\n"
                 "best case as a data file. Exit status 3 when no feasible case was found."};
    app.name("fluvane-cli optimise");
    app.add_option("DATAFILE", arguments.dataFile,
                   "Data file of 14 lines \"label = value\"; without it the default case. A case file (JSON)\n"
                   "instead is optimised with the general model, NAME being the case file's dotted name of a\n"
                   "number (fluid.n, die.land.end_cm), and the best case written as a case file (best.json)");
    app.add_option("--vary", arguments.axisTexts,
                   "NAME=LOW:HIGH, NAME one of Ain gamma Pein Lin Lend W H lambda alpha eta0 gamma0 n rho Qin;\n"
                   "numbers always written with \".\". Repeat for more inputs.")
        ->required()
        ->allow_extra_args(false);
    app.add_option("--max-pressure", arguments.maxPressureText, "Cap on the entrance pressure, MPa (written with \".\")");
    // Rejects 0 and negative counts, so threads keeps its 0 only when -j is not given.
    app.add_option("-j,--jobs", arguments.threads, "Threads for the searches (default: one per core)")
        ->check(CLI::PositiveNumber);
    app.add_option("-o,--output", arguments.outputName, "Data file to write the best case to")->capture_default_str();
    app.add_option("--json", arguments.jsonName,
                   "Also write the result as JSON to this file (\"-\": standard output; the text then goes to\n"
                   "standard error)");
    return ParseStudyArguments(app, argc, argv);
}

// The bounds and the cap; the message of the first that cannot be used.
std::optional<int> ReadProblemBounds(const TOptimiseArguments& arguments, TOptimiseProblem& problem) {
    try {
        // Axes are parsed in command-line order; the first text that cannot be used throws and
        // ends the loop.
        for (const std::string& axisText : arguments.axisTexts) problem.axes.push_back(ParseBoundsAxis(axisText));
        // The axes are also checked as a set, after each was read alone.
        CheckBoundsAxes(problem.axes);
        if (!arguments.maxPressureText.empty()) {
            const double megapascals = ParseStudyNumber(arguments.maxPressureText, "--max-pressure");
            // The negated test rejects NaN as well as zero and negative values.
            if (!(megapascals > 0)) throw EStudyInputError("--max-pressure must be positive");
            // Stored in pascals, the unit the problem and the JSON use.
            problem.maxEntrancePressure = megapascals * kPascalsPerMegapascal;
        }
    } catch (const EStudyInputError& error) {
        cli::WriteMessageLine(error.message());
        return kStudyExitBadInput;
    }
    return std::nullopt;
}

}  // namespace

// The order matters: parsing, then the separator, then the case-file branch, then the bounds,
// output checks and case, all before the long search starts.
int RunOptimiseCommand(int argc, char** argv) {
    TOptimiseArguments arguments;
    if (std::optional<int> status = ParseOptimiseArguments(argc, argv, arguments)) return *status;
    // Read once here, before any number is written or parsed in the locale.
    RefreshDecimalSeparator();
    if (cli::IsCaseFile(arguments.dataFile)) {
        // A case file writes JSON, so the data-file default name would give the wrong kind of
        // file.
        const std::string output = arguments.outputName == kDefaultBestFile ? "best.json" : arguments.outputName;
        return cli::RunCaseFileOptimise({arguments.dataFile, arguments.axisTexts, arguments.maxPressureText,
                                         arguments.threads, output, arguments.jsonName});
    }
    TOptimiseProblem problem;
    if (std::optional<int> status = ReadProblemBounds(arguments, problem)) return *status;
    // Refused before the search, so an output that names the data file never overwrites it.
    if (!OutputsSpareTheDataFile(arguments.dataFile, {arguments.outputName, arguments.jsonName})) {
        return kStudyExitBadInput;
    }
    const std::optional<TAnalysisParameters> base = ReadStudyCase(arguments.dataFile);
    if (!base) return kStudyExitBadInput;
    problem.base = *base;

    TOutputTarget json;
    // Opened before the search, so an unwritable JSON file ends the command before any solve is
    // spent.
    if (!arguments.jsonName.empty() && !json.Open(arguments.jsonName)) return kStudyExitNotWritten;
    // With the JSON on standard output, the report moves to standard error so the two do not mix.
    std::ostream& text = arguments.jsonName == "-" ? std::cerr : std::cout;

    TOptimiseResult result;
    {
        // Scoped to the search: the bar's destructor clears its line before the results are
        // printed.
        TProgressBar bar;
        TStudyOptions options;
        options.threads = arguments.threads;
        options.progress = [&bar](std::size_t done, std::size_t total) { bar.Show(done, total); };
        result = Optimise(problem, options);
    }

    std::optional<TDataFileCase> best;
    if (result.found) {
        // The figures printed are those of the file's own values, so that
        // running the file gives them again.
        best = SolveDataFileCase(result.best);
        // The best values could not be solved as written: no file is written and the command ends
        // with the not-written status.
        if (!best) return kStudyExitNotWritten;
        if (!WriteCaseDataFile(arguments.outputName, best->parameters)) return kStudyExitNotWritten;
        text << BestText(problem, result, *best) << WrittenText(arguments.outputName, best->plainRunLines);
    } else {
        cli::WriteMessageLine(NothingFoundText(problem, result));
        // The remarks can still say, for example, the lowest pressure reached when no case met the
        // cap.
        for (const std::string& remark : Remarks(problem, result)) cli::WriteMessageLine(remark);
    }
    if (!arguments.jsonName.empty()) {
        // Written after the text and the data file, so it reports the file that was actually
        // written.
        json.Stream() << OptimiseJson(problem, result, best ? &*best : nullptr, arguments.outputName).dump(2) << '\n';
        if (!json.Finish()) return kStudyExitNotWritten;
    }
    // A run that found nothing ends with the nothing-found status even when every file was
    // written.
    return result.found ? kStudyExitDone : kStudyExitNothingFound;
}

}  // namespace fluvane
