// fluvane-cli sweep CASE.json: the classic sweep's CSV columns (the varied
// names, then outcome, entrance pressure, uniformity, Q_DIFF range, sweeps
// (empty: the general solve has none), within_cap under a pressure cap, and
// message), one row per case in grid order, the same bytes for any number of
// threads.

#include <cmath>
#include <fstream>
#include <string>

#include "cli/CaseFileStudies.h"
#include "cli/CaseFileSupport.h"
#include "cli/ConsoleOutput.h"
#include "cli/InterruptWatch.h"
#include "study/GeneralSweep.h"
#include "study/OperatingRange.h"
#include "study/SweepResult.h"
#include "cli/ProgressBar.h"
#include "textfiles/ShortestNumber.h"
#include "cli/StudyCommandSupport.h"
#include "cli/StudyJson.h"
#include "cli/SweepCsv.h"
#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseJson.h"

namespace fluvane::cli {

namespace {

// NaN or infinite figures become empty CSV fields; finite ones become the shortest text that reads
// back as the same double.
std::string NumberField(double value) { return std::isfinite(value) ? ShortestRoundTrip(value) : ""; }

// The header must match CsvRow column for column: varied names, then the fixed figure columns,
// then within_cap only when there is a cap, with message last.
std::string CsvHeader(const TGeneralSweepGrid& grid, std::optional<double> pressureCap) {
    std::string csv;
    for (const TNamedSweepAxis& axis : grid.axes) csv += CsvField(axis.name) + ',';
    return csv + "outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,q_diff_max_pct,sweeps," +
           (pressureCap ? "within_cap," : "") + "message\n";
}

// The ",," closes the last figure field and leaves the sweeps field empty. within_cap is written
// as 1 or 0 and only appears when there is a cap.
std::string CsvRow(const TGeneralSweepGrid& grid, std::size_t index, const TCaseFigures& f,
                   std::optional<double> pressureCap) {
    std::string row;
    for (double value : grid.ValuesAt(index)) row += NumberField(value) + ',';
    row += std::string(OutcomeWord(f.outcome)) + ',' + NumberField(f.entrancePressure) + ',' +
           NumberField(f.uniformity) + ',' + NumberField(f.qDiffMin) + ',' + NumberField(f.qDiffMax) + ",,";
    if (pressureCap) row += WithinPressureCap(f, *pressureCap) ? "1," : "0,";
    return row + CsvField(f.message) + '\n';
}

std::string ValuesText(const TGeneralSweepGrid& grid, std::size_t index) {
    const std::vector<double> values = grid.ValuesAt(index);
    std::string text;
    for (std::size_t k = 0; k < grid.axes.size(); ++k) {
        if (!text.empty()) text += ' ';
        text += grid.axes[k].name + '=' + ShortestRoundTrip(values[k]);
    }
    return text;
}

// As the classic sweep's line: how the cases ended and the worst uniformity.
std::string SummaryLine(const TGeneralSweepGrid& grid, const std::vector<TCaseFigures>& figures,
                        std::optional<double> pressureCap) {
    // worstCase is a 0-based index, and the row printed is one more, counting data rows from 1;
    // index 0 is printed as row 1.
    const TOperatingRangeSummary summary = SummariseOperatingRange(figures);
    std::string line = std::to_string(figures.size()) + (figures.size() == 1 ? " case: " : " cases: ") +
                       std::to_string(summary.converged) + " converged, " + std::to_string(summary.errors) +
                       " ended in an error.";
    if (pressureCap) line += WithinCapSentence(figures, *pressureCap);
    if (summary.worstCase) {
        line += " Worst uniformity " + FixedText(summary.worstUniformity, 6) + " at " +
                ValuesText(grid, *summary.worstCase) + " (row " + std::to_string(*summary.worstCase + 1) + ").";
    }
    return line;
}

// Written case by case as it is formed, the same bytes as the whole
// document's dump(2); text that is not UTF-8 is replaced.
void WriteJson(TOutputTarget& json, const TGeneralSweepGrid& grid, const std::vector<TCaseFigures>& figures,
               std::optional<double> pressureCap) {
    TJson head = {{"program", "fluvane-cli"},
                  {"version", FLUVANE_VERSION},
                  {"command", "sweep"},
                  {"model", "general"},
                  {"case", TJson::parse(GeneralCaseText(grid.base))}};
    if (pressureCap) head["max_entrance_pressure_Pa"] = NumberOrNull(*pressureCap);
    TJson& varied = head["varied"] = TJson::array();
    for (const TNamedSweepAxis& axis : grid.axes) varied.push_back(axis.name);
    // The writer takes the head, the array key "cases" and the replace handler. It passes the
    // bytes it forms to the lambda, which writes them to the JSON target.
    TJsonArrayWriter cases([&json](std::string_view bytes) { json.Write(bytes); }, head, "cases",
                           TJson::error_handler_t::replace);
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const TCaseFigures& f = figures[index];
        TJson values = TJson::object();
        const std::vector<double> at = grid.ValuesAt(index);
        for (std::size_t k = 0; k < grid.axes.size(); ++k) values[grid.axes[k].name] = at[k];
        // An empty message becomes null, and non-finite figures become null through NumberOrNull.
        TJson element = {{"values", std::move(values)},
                         {"outcome", OutcomeWord(f.outcome)},
                         {"message", f.message.empty() ? TJson(nullptr) : TJson(f.message)},
                         {"entrance_pressure_Pa", NumberOrNull(f.entrancePressure)},
                         {"uniformity", NumberOrNull(f.uniformity)},
                         {"q_diff_min_pct", NumberOrNull(f.qDiffMin)},
                         {"q_diff_max_pct", NumberOrNull(f.qDiffMax)}};
        if (pressureCap) element["within_cap"] = WithinPressureCap(f, *pressureCap);
        cases.Add(element);
    }
    // The summary goes into the tail that Finish writes after the array of cases.
    const TOperatingRangeSummary summary = SummariseOperatingRange(figures);
    TJson tail;
    tail["summary"] = {
        {"converged", summary.converged},
        {"error", summary.errors},
        {"worst_uniformity", NumberOrNull(summary.worstUniformity)},
        {"worst_case_index", summary.worstCase ? TJson(*summary.worstCase) : TJson(nullptr)},
    };
    cases.Finish(tail);
}

}  // namespace

// An empty path, an unreadable file, or a file that is blank to its end gives false. E.g. a
// leading BOM, then "  {" gives true, and "Ain = 3" gives false.
bool IsCaseFile(const std::string& path) {
    if (path.empty()) return false;
    std::ifstream file(path, std::ios::binary);
    // A byte-order mark may lead a UTF-8 text.
    std::string start(3, '\0');
    // If the first three bytes are not a BOM, or the file is shorter than three bytes, the error
    // state is cleared and reading starts again at byte 0.
    if (!file.read(start.data(), 3) || start != "\xEF\xBB\xBF") {
        file.clear();
        file.seekg(0);
    }
    char byte = 0;
    while (file.get(byte)) {
        if (byte != ' ' && byte != '\t' && byte != '\r' && byte != '\n') return byte == '{';
    }
    return false;
}

// Same order as optimise: check that the outputs do not collide with the case file, read the case,
// parse and check the axes, open the outputs, run the sweep, then write.
int RunCaseFileSweep(const TCaseFileSweepRequest& request) {
    const TNamedOutput csvOutput{"-o", request.csvName};
    const TNamedOutput jsonOutput{"--json", request.jsonName};
    if (!OutputsAreApart(request.caseFile, {csvOutput, jsonOutput})) return kStudyExitBadInput;
    const std::optional<model::TGeneralCase> base = ReadCaseFile(request.caseFile);
    if (!base) return kStudyExitBadInput;
    // The grid starts with the base case and no axes; each --vary text adds one axis.
    TGeneralSweepGrid grid{*base, {}};
    try {
        for (const std::string& text : request.axisTexts) grid.axes.push_back(ParseNamedSweepAxis(text));
        CheckGeneralSweepAxes(grid);
    } catch (const EStudyInputError& error) {
        WriteMessageLine(error.message());
        return kStudyExitBadInput;
    } catch (const model::TInvalidCase& error) {
        WriteMessageLine(std::string("--vary ") + error.what());
        return kStudyExitBadInput;
    }

    TInterruptWatch interruptWatch;
    TOutputTarget csv, json;
    // Outputs with empty names are skipped; the others are opened before the sweep, so a failure
    // to open costs no solving.
    if (!csvOutput.name.empty() && !csv.Open(csvOutput.name)) return kStudyExitNotWritten;
    if (!jsonOutput.name.empty() && !json.Open(jsonOutput.name)) return kStudyExitNotWritten;
    std::vector<TCaseFigures> figures;
    {
        TProgressBar bar;
        figures = RunGeneralSweep(grid, StudyOptions(request.threads, bar, interruptWatch));
    }
    // An interrupt during the sweep returns before any output is written.
    if (interruptWatch.Signal() != 0) return interruptWatch.ReportInterruption();

    if (!csvOutput.name.empty()) {
        csv.Write(CsvHeader(grid, request.pressureCap));
        // figures is in grid order, so index k gives both the row's values and its figures.
        for (std::size_t index = 0; index < figures.size(); ++index)
            csv.Write(CsvRow(grid, index, figures[index], request.pressureCap));
    }
    if (!jsonOutput.name.empty()) WriteJson(json, grid, figures, request.pressureCap);
    if (interruptWatch.Signal() != 0) return interruptWatch.ReportInterruption();
    bool written = true;
    // Both outputs are finished even if the first fails; the && keeps any earlier failure.
    if (!csvOutput.name.empty()) written = csv.Finish() && written;
    if (!jsonOutput.name.empty()) written = json.Finish() && written;
    // The summary line is written even when an output failed to finish.
    WriteMessageLine(SummaryLine(grid, figures, request.pressureCap));
    return written ? kStudyExitDone : kStudyExitNotWritten;
}

}  // namespace fluvane::cli
