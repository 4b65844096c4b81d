/*
 * Formats the sweep table: a header from the axes plus the fixed columns, and one row per case
 * with the same columns in the same order. Numbers go through NumberField, so a non-finite figure
 * becomes an empty field. Only the free-text message goes through CsvField's quoting.
 */
#include "cli/SweepCsv.h"

#include <cmath>

#include "engine/ParameterNames.h"
#include "study/SweepResult.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {

namespace {

std::string NumberField(double value) { return std::isfinite(value) ? ShortestRoundTrip(value) : ""; }

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Each quote is doubled inside the surrounding quotes, so a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string SweepCsvHeader(const std::vector<TSweepAxis>& axes, bool withPressureCap) {
    std::string header;
    // Every name ends in a comma, so with no axes the header starts at outcome.
    for (const TSweepAxis& axis : axes) header += std::string(kParameterNames[axis.parameter].shortName) + ',';
    return header + "outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,q_diff_max_pct,sweeps," +
           (withPressureCap ? "within_cap," : "") + "message\n";
}

std::string SweepCsvRow(const std::vector<TSweepAxis>& axes, const TAnalysisParameters& parameters,
                        const TCaseFigures& figures, std::optional<double> pressureCap) {
    std::string row;
    for (const TSweepAxis& axis : axes) row += NumberField(parameters.*kParameterFields[axis.parameter]) + ',';
    row += std::string(OutcomeWord(figures.outcome)) + ',';
    row += NumberField(figures.entrancePressure) + ',';
    row += NumberField(figures.uniformity) + ',';
    row += NumberField(figures.qDiffMin) + ',';
    row += NumberField(figures.qDiffMax) + ',';
    // The sweep count is empty for a case without figures, like the other unknown figures.
    row += (figures.HasFigures() ? std::to_string(figures.sweeps) : std::string()) + ',';
    if (pressureCap) row += WithinPressureCap(figures, *pressureCap) ? "1," : "0,";
    return row + CsvField(figures.message) + '\n';
}

}  // namespace fluvane
