// fluvane-cli sweep: the cartesian grid of the varied inputs around one case,
// solved on every core, as CSV (and JSON).

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/CaseFileStudies.h"
#include "cli/ConsoleOutput.h"
#include "cli/InterruptWatch.h"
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

// The command line of one sweep, filled by ParseSweepArguments; an empty csvName or jsonName means
// that output is not written.
struct TSweepArguments {
    std::string dataFile;
    std::vector<std::string> axisTexts;
    int threads = 0;
    // "-" is standard output; the name is cleared when JSON on standard output replaces the CSV.
    std::string csvName = "-";
    std::string jsonName;
    std::string maxPressureText;
    // Set only when --max-pressure was given and MaxPressureFromText accepted it.
    std::optional<double> maxEntrancePressure;  // Pa
};

std::vector<int> VariedInputs(const std::vector<TSweepAxis>& axes) {
    std::vector<int> inputs;
    // Same order as the axes, which is also the column order of the CSV and of the JSON's "varied"
    // list.
    for (const TSweepAxis& axis : axes) inputs.push_back(axis.parameter);
    return inputs;
}

std::string CaseValuesText(const TSweepGrid& grid, std::size_t index) {
    const TAnalysisParameters parameters = grid.CaseAt(index);
    std::string text;
    for (const TSweepAxis& axis : grid.axes) {
        // Pairs are space-separated in axis order; axes n and Qin give, for example, "n=0.4
        // Qin=10".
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
    // "case" is singular only when there is exactly one case.
    std::string line = std::to_string(figures.size()) + (figures.size() == 1 ? " case: " : " cases: ") +
                       std::to_string(summary.converged) +
                       " converged, " + std::to_string(summary.notConverged) + " did not converge, " +
                       std::to_string(summary.errors) + " ended in an error.";
    // The cap sentence starts with its own space, so it follows the counts directly.
    if (pressureCap) line += WithinCapSentence(figures, *pressureCap);
    if (summary.worstCase) {
        line += " Worst uniformity " + FixedText(summary.worstUniformity, 6) + " at " +
                CaseValuesText(grid, *summary.worstCase) + " (row " + std::to_string(*summary.worstCase + 1) + ").";
    }
    return line;
}

// The JSON written case by case as it is formed, the same bytes as the whole
// document's dump(2), so that a large sweep needs no document in memory.
void WriteSweepJson(TOutputTarget& json, const TSweepGrid& grid, const std::vector<TCaseFigures>& figures,
                    std::optional<double> pressureCap) {
    // The head holds program, version, command and inputs, so it has the member TJsonArrayWriter
    // needs. The cap and the varied names are added after them, so they come before "cases" in the
    // output.
    TJson head = StudyDocument("sweep", grid.base);
    if (pressureCap) head["max_entrance_pressure_Pa"] = NumberOrNull(*pressureCap);
    const std::vector<int> varied = VariedInputs(grid.axes);
    TJson& names = head["varied"] = TJson::array();
    for (int k : varied) names.push_back(kParameterNames[k].shortName);
    // The sink writes straight into the output target, which keeps the file's old content until
    // Finish.
    TJsonArrayWriter cases([&json](std::string_view bytes) { json.Write(bytes); }, head, "cases");
    for (std::size_t index = 0; index < figures.size(); ++index) {
        TJson element = CaseJson(grid.CaseAt(index), varied, figures[index]);
        // Added after CaseJson's keys, so within_cap is the last member of each element.
        if (pressureCap) element["within_cap"] = WithinPressureCap(figures[index], *pressureCap);
        cases.Add(element);
    }
    // The summary is computed from the same figures as SummaryLine, so the JSON and the console
    // line agree.
    const TOperatingRangeSummary summary = SummariseOperatingRange(figures);
    TJson tail;
    tail["summary"] = {
        {"converged", summary.converged},
        {"not_converged", summary.notConverged},
        {"error", summary.errors},
        {"worst_uniformity", NumberOrNull(summary.worstUniformity)},
        {"worst_case_index", summary.worstCase ? TJson(*summary.worstCase) : TJson(nullptr)},
    };
    cases.Finish(tail);
}

std::optional<int> ParseSweepArguments(int argc, char** argv, TSweepArguments& arguments) {
    CLI::App app{"Solves every case of a grid of inputs around one case, on every core, and writes one CSV row\n"
                 "per case in grid order (the first --vary changes slowest)."};
    app.name("fluvane-cli sweep");
    app.add_option("DATAFILE", arguments.dataFile,
                   "Data file of 14 lines \"label = value\" (locale's decimal separator); without it the default case.\n"
                   "A case file (JSON) instead is swept with the general model, NAME being the case file's dotted\n"
                   "name of a number: fluid.n, die.land.end_cm, process.temperature_C, die.cavity.area_cm2[2]");
    // Each --vary takes only the text after it, so a DATAFILE placed after it is not read as one
    // more axis.
    app.add_option("--vary", arguments.axisTexts,
                   "NAME=START:STOP:COUNT (COUNT values, both ends included) or NAME=V1,V2,... ; NAME is one of\n"
                   "Ain gamma Pein Lin Lend W H lambda alpha eta0 gamma0 n rho Qin. Numbers here are always\n"
                   "written with \".\" as the decimal point, whatever the locale. Repeat for a grid.")
        ->required()
        ->allow_extra_args(false);
    AddJobsOption(app, arguments.threads, "Threads (default: one per core)");
    app.add_option("-o,--output", arguments.csvName, "CSV file (\"-\": standard output, the default)");
    app.add_option("--json", arguments.jsonName,
                   "Also write the cases as JSON to this file (\"-\": standard output, which then\n"
                   "carries the JSON instead of the CSV unless -o names a file)");
    app.add_option("--max-pressure", arguments.maxPressureText,
                   "Cap on the entrance pressure, MPa (written with \".\"): adds the column within_cap, 1 for a\n"
                   "converged case at or below the cap, else 0");
    // Help or a usage error ends the command here with ParseStudyArguments' status.
    if (std::optional<int> status = ParseStudyArguments(app, argc, argv)) return status;
    if (!arguments.maxPressureText.empty()) {
        try {
            // Parsed before any file is read, so a bad cap gives status 2 even for a case file.
            arguments.maxEntrancePressure = MaxPressureFromText(arguments.maxPressureText);
        } catch (const EStudyInputError& error) {
            cli::WriteMessageLine(error.message());
            return kStudyExitBadInput;
        }
    }
    // Without -o the JSON on standard output (under any name) takes the place of the CSV.
    if (app.count("--output") == 0 && cli::OutputsTakeStandardOutput({{"--json", arguments.jsonName}})) {
        arguments.csvName.clear();
    }
    return std::nullopt;
}

}  // namespace

int RunSweepCommand(int argc, char** argv) {
    TSweepArguments arguments;
    if (std::optional<int> status = ParseSweepArguments(argc, argv, arguments)) return *status;
    // The data file's numbers are read with the locale's separator, so the separator is refreshed
    // before any reading.
    RefreshDecimalSeparator();
    if (cli::IsCaseFile(arguments.dataFile)) {
        // A case file takes a separate path with its own dotted axis names; the checks below apply
        // only to the fourteen-value data file.
        return cli::RunCaseFileSweep({arguments.dataFile, arguments.axisTexts, arguments.threads, arguments.csvName,
                                      arguments.jsonName, arguments.maxEntrancePressure});
    }

    TSweepGrid grid;
    try {
        // Every axis is parsed before CheckSweepAxes sees the whole set; any error gives status 2
        // before any file is touched.
        for (const std::string& axisText : arguments.axisTexts) grid.axes.push_back(ParseSweepAxis(axisText));
        CheckSweepAxes(grid.axes);
    } catch (const EStudyInputError& error) {
        cli::WriteMessageLine(error.message());
        return kStudyExitBadInput;
    }
    // Checked before the data file is read or any output is opened, so an output never overwrites
    // the case it came from.
    if (!OutputsSpareTheDataFile(arguments.dataFile, {{"-o", arguments.csvName}, {"--json", arguments.jsonName}})) {
        return kStudyExitBadInput;
    }
    const std::optional<TAnalysisParameters> base = ReadStudyCase(arguments.dataFile);
    if (!base) return kStudyExitBadInput;
    grid.base = *base;

    cli::TInterruptWatch interruptWatch;
    TOutputTarget csv, json;
    // Opened before solving, so a destination that cannot be written fails at once with status 1
    // rather than after a long sweep.
    if (!arguments.csvName.empty() && !csv.Open(arguments.csvName)) return kStudyExitNotWritten;
    if (!arguments.jsonName.empty() && !json.Open(arguments.jsonName)) return kStudyExitNotWritten;

    std::vector<TCaseFigures> figures;
    {
        // The bar lives only for the solve; its scope ends before any result or message is
        // written.
        TProgressBar bar;
        TStudyOptions options = StudyOptions(arguments.threads, bar, interruptWatch);
        figures = RunSweep(grid, options);
    }
    // An interrupted sweep writes nothing, and its files keep what they held because no Finish is
    // reached.
    if (interruptWatch.Signal() != 0) return interruptWatch.ReportInterruption();

    const std::optional<double> cap = arguments.maxEntrancePressure;
    if (!arguments.csvName.empty()) {
        csv.Write(SweepCsvHeader(grid.axes, cap.has_value()));
        for (std::size_t index = 0; index < figures.size(); ++index) {
            // Row index and figure index are the same, so rows follow the grid order that
            // RunSweep's figures keep.
            csv.Write(SweepCsvRow(grid.axes, grid.CaseAt(index), figures[index], cap));
        }
    }
    if (!arguments.jsonName.empty()) WriteSweepJson(json, grid, figures, cap);
    // A signal that arrives during writing still drops both outputs unfinished.
    if (interruptWatch.Signal() != 0) return interruptWatch.ReportInterruption();
    bool written = true;
    // Finish is called before written is read, so a failed CSV does not skip finishing the JSON.
    if (!arguments.csvName.empty()) written = csv.Finish() && written;
    if (!arguments.jsonName.empty()) written = json.Finish() && written;
    // The summary is printed even when an output failed; only the exit status reports the failure.
    cli::WriteMessageLine(SummaryLine(grid, figures, cap));
    return written ? kStudyExitDone : kStudyExitNotWritten;
}

}  // namespace fluvane
