// fluvane-cli sweep: the cartesian grid of the varied inputs around one case,
// solved on every core, as CSV (and JSON).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/CaseFileStudies.h"
#include "cli/ConsoleOutput.h"
#include "textfiles/DecimalSeparator.h"
#include "study/OperatingRange.h"
#include "engine/ParameterNames.h"
#include "engine/PressureUnits.h"
#include "study/SweepResult.h"
#include "cli/ProgressBar.h"
#include "textfiles/ShortestNumber.h"
#include "cli/StudyCommandSupport.h"
#include "cli/StudyCommands.h"
#include "cli/StudyJson.h"
#include "cli/SweepCsv.h"
#include "study/SweepGrid.h"

namespace fluvane {

namespace {

struct TSweepArguments {
    std::string dataFile;
    std::vector<std::string> axisTexts;
    int threads = 0;
    std::string csvName = "-";
    std::string jsonName;
    std::string maxPressureText;
    std::optional<double> maxEntrancePressure;  // Pa
};

std::vector<int> VariedInputs(const std::vector<TSweepAxis>& axes) {
    std::vector<int> inputs;
    for (const TSweepAxis& axis : axes) inputs.push_back(axis.parameter);
    return inputs;
}

std::string CaseValuesText(const TSweepGrid& grid, std::size_t index) {
    const TAnalysisParameters parameters = grid.CaseAt(index);
    std::string text;
    for (const TSweepAxis& axis : grid.axes) {
        if (!text.empty()) text += ' ';
        text += std::string(kParameterNames[axis.parameter].shortName) + '=' +
                ShortestRoundTrip(parameters.*kParameterFields[axis.parameter]);
    }
    return text;
}

// One line for people: how the cases ended and the worst converged uniformity,
// the figure that says whether the die copes with the whole range.
std::string SummaryLine(const TSweepGrid& grid, const std::vector<TCaseFigures>& figures,
                        std::optional<double> pressureCap) {
    const TOperatingRangeSummary summary = SummariseOperatingRange(figures);
    std::string line = std::to_string(figures.size()) + (figures.size() == 1 ? " case: " : " cases: ") +
                       std::to_string(summary.converged) +
                       " converged, " + std::to_string(summary.notConverged) + " did not converge, " +
                       std::to_string(summary.errors) + " ended in an error.";
    if (pressureCap) {
        const auto within = std::count_if(figures.begin(), figures.end(),
                                          [&](const TCaseFigures& f) { return WithinPressureCap(f, *pressureCap); });
        line += " " + std::to_string(within) + " within the pressure cap.";
    }
    if (summary.worstCase) {
        line += " Worst uniformity " + FixedText(summary.worstUniformity, 6) + " at " +
                CaseValuesText(grid, *summary.worstCase) + " (row " + std::to_string(*summary.worstCase + 1) + ").";
    }
    return line;
}

TJson SweepJson(const TSweepGrid& grid, const std::vector<TCaseFigures>& figures, std::optional<double> pressureCap) {
    TJson document = StudyDocument("sweep", grid.base);
    if (pressureCap) document["max_entrance_pressure_Pa"] = NumberOrNull(*pressureCap);
    const std::vector<int> varied = VariedInputs(grid.axes);
    TJson& names = document["varied"] = TJson::array();
    for (int k : varied) names.push_back(kParameterNames[k].shortName);
    TJson& cases = document["cases"] = TJson::array();
    for (std::size_t index = 0; index < figures.size(); ++index) {
        cases.push_back(CaseJson(grid.CaseAt(index), varied, figures[index]));
        if (pressureCap) cases.back()["within_cap"] = WithinPressureCap(figures[index], *pressureCap);
    }
    const TOperatingRangeSummary summary = SummariseOperatingRange(figures);
    document["summary"] = {
        {"converged", summary.converged},
        {"not_converged", summary.notConverged},
        {"error", summary.errors},
        {"worst_uniformity", NumberOrNull(summary.worstUniformity)},
        {"worst_case_index", summary.worstCase ? TJson(*summary.worstCase) : TJson(nullptr)},
    };
    return document;
}

std::optional<int> ParseSweepArguments(int argc, char** argv, TSweepArguments& arguments) {
    CLI::App app{"Solves every case of a grid of inputs around one case, on every core, and writes one CSV row\n"
                 "per case in grid order (the first --vary changes slowest)."};
    app.name("fluvane-cli sweep");
    app.add_option("DATAFILE", arguments.dataFile,
                   "Data file of 14 lines \"label = value\" (locale's decimal separator); without it the default case.\n"
                   "A case file (JSON) instead is swept with the general model, NAME being the case file's dotted\n"
                   "name of a number: fluid.n, die.land.end_cm, process.temperature_C, die.cavity.area_cm2[2]");
    app.add_option("--vary", arguments.axisTexts,
                   "NAME=START:STOP:COUNT (COUNT values, both ends included) or NAME=V1,V2,... ; NAME is one of\n"
                   "Ain gamma Pein Lin Lend W H lambda alpha eta0 gamma0 n rho Qin. Numbers here are always\n"
                   "written with \".\" as the decimal point, whatever the locale. Repeat for a grid.")
        ->required()
        ->allow_extra_args(false);
    app.add_option("-j,--jobs", arguments.threads, "Threads (default: one per core)")->check(CLI::PositiveNumber);
    app.add_option("-o,--output", arguments.csvName, "CSV file (\"-\": standard output, the default)");
    app.add_option("--json", arguments.jsonName,
                   "Also write the cases as JSON to this file (\"-\": standard output, which then\n"
                   "carries the JSON instead of the CSV unless -o names a file)");
    app.add_option("--max-pressure", arguments.maxPressureText,
                   "Cap on the entrance pressure, MPa (written with \".\"): adds the column within_cap, 1 for a\n"
                   "converged case at or below the cap, else 0");
    if (std::optional<int> status = ParseStudyArguments(app, argc, argv)) return status;
    if (!arguments.maxPressureText.empty()) {
        try {
            const double megapascals = ParseStudyNumber(arguments.maxPressureText, "--max-pressure");
            if (!(megapascals > 0)) throw EStudyInputError("--max-pressure must be positive");
            arguments.maxEntrancePressure = megapascals * kPascalsPerMegapascal;
        } catch (const EStudyInputError& error) {
            cli::WriteMessageLine(error.message());
            return kStudyExitBadInput;
        }
    }
    if (arguments.csvName == "-" && arguments.jsonName == "-" && app.count("--output") > 0) {
        cli::WriteMessageLine("The CSV and the JSON cannot both go to standard output.");
        return kStudyExitBadInput;
    }
    return std::nullopt;
}

}  // namespace

int RunSweepCommand(int argc, char** argv) {
    TSweepArguments arguments;
    if (std::optional<int> status = ParseSweepArguments(argc, argv, arguments)) return *status;
    RefreshDecimalSeparator();
    if (cli::IsCaseFile(arguments.dataFile)) {
        if (arguments.maxEntrancePressure) {
            cli::WriteMessageLine("--max-pressure is taken with a data file, not yet with a case file.");
            return kStudyExitBadInput;
        }
        return cli::RunCaseFileSweep({arguments.dataFile, arguments.axisTexts, arguments.threads, arguments.csvName,
                                      arguments.jsonName});
    }

    TSweepGrid grid;
    try {
        for (const std::string& axisText : arguments.axisTexts) grid.axes.push_back(ParseSweepAxis(axisText));
        CheckSweepAxes(grid.axes);
    } catch (const EStudyInputError& error) {
        cli::WriteMessageLine(error.message());
        return kStudyExitBadInput;
    }
    if (!OutputsSpareTheDataFile(arguments.dataFile, {arguments.csvName, arguments.jsonName})) {
        return kStudyExitBadInput;
    }
    const std::optional<TAnalysisParameters> base = ReadStudyCase(arguments.dataFile);
    if (!base) return kStudyExitBadInput;
    grid.base = *base;

    const bool jsonOnStandardOutput = arguments.jsonName == "-";
    const bool writeCsv = !(jsonOnStandardOutput && arguments.csvName == "-");
    TOutputTarget csv, json;
    if (writeCsv && !csv.Open(arguments.csvName)) return kStudyExitNotWritten;
    if (!arguments.jsonName.empty() && !json.Open(arguments.jsonName)) return kStudyExitNotWritten;

    std::vector<TCaseFigures> figures;
    {
        TProgressBar bar;
        TStudyOptions options;
        options.threads = arguments.threads;
        options.progress = [&bar](std::size_t done, std::size_t total) { bar.Show(done, total); };
        figures = RunSweep(grid, options);
    }

    bool written = true;
    if (writeCsv) {
        const std::optional<double> cap = arguments.maxEntrancePressure;
        csv.Stream() << SweepCsvHeader(grid.axes, cap.has_value());
        for (std::size_t index = 0; index < figures.size(); ++index) {
            csv.Stream() << SweepCsvRow(grid.axes, grid.CaseAt(index), figures[index], cap);
        }
        written = csv.Finish() && written;
    }
    if (!arguments.jsonName.empty()) {
        json.Stream() << SweepJson(grid, figures, arguments.maxEntrancePressure).dump(2) << '\n';
        written = json.Finish() && written;
    }
    cli::WriteMessageLine(SummaryLine(grid, figures, arguments.maxEntrancePressure));
    return written ? kStudyExitDone : kStudyExitNotWritten;
}

}  // namespace fluvane
