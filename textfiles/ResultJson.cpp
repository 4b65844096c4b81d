/*
 * Builds the JSON report of a run. Report assembles one ordered object from the program identity,
 * the inputs, the outcome with its message and a TJsonFigures bundle, then dumps it with two-space
 * indentation and a trailing newline. ResultJson fills the figures from a TResultRecord and leaves
 * sweeps null when the record holds 0. ErrorJson passes an empty bundle, so every figure is null
 * and stations is an empty array.
 */
#include "textfiles/ResultJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/SolveManifold.h"
#include "engine/ParameterNames.h"
#include "textfiles/StationColumns.h"

namespace fluvane {

namespace {

// Keys stay in the order they are added.
using TJson = nlohmann::ordered_json;

constexpr int kIndent = 2;

// A non-finite value becomes null, so a record read back without its outflow standard deviation
// (NaN) shows null there.
TJson Number(double value) { return std::isfinite(value) ? TJson(value) : TJson(nullptr); }

TJson Number(const std::optional<double>& value) { return value ? Number(*value) : TJson(nullptr); }

TJson Inputs(const TInputsRead& values) {
    TJson inputs = TJson::object();
    // Keys are the short names in entry-field order; an input that was not read (an empty
    // optional) gives null.
    for (int k = 0; k < kParameterCount; ++k) inputs[kParameterNames[k].shortName] = Number(values[k]);
    return inputs;
}

TJson Stations(const TResultRecord& record) {
    TJson stations = TJson::array();
    // Stations are numbered from 1 while the record's array starts at 0, hence index i - 1. Each
    // object starts with its station number, followed by the columns of kStationColumns in their
    // order.
    for (int i = 1; i <= kSegmentCount; ++i) {
        TJson station = {{kStationNumberColumn, i}};
        for (const TStationColumn& column : kStationColumns) {
            // The member pointer picks the field of the row, so the JSON keys and the CSV columns
            // come from the same table.
            station[column.name] = Number(record.stations[i - 1].*column.field);
        }
        stations.push_back(std::move(station));
    }
    return stations;
}

// The defaults are those of an error report: no sweep count, no figures and no stations.
struct TJsonFigures {
    TJson sweeps = nullptr;
    TJson entrancePressure = nullptr;
    TJson uniformity = nullptr;
    TJson outflowStdDev = nullptr;
    TJson stations = TJson::array();
};

// The figures are taken by value so their JSON values can be moved into the report rather than
// copied.
std::string Report(const TProgramIdentity& program, const TInputsRead& inputs, const char* outcome,
                   const TJson& message, TJsonFigures figures) {
    const TJson report = {
        {"program", program.name},
        {"version", program.version},
        {"inputs", Inputs(inputs)},
        {"outcome", outcome},
        {"message", message},
        {"sweeps", std::move(figures.sweeps)},
        {"entrance_pressure_Pa", std::move(figures.entrancePressure)},
        {"uniformity", std::move(figures.uniformity)},
        {"outflow_std_dev_cm3_s", std::move(figures.outflowStdDev)},
        {"stations", std::move(figures.stations)},
    };
    // An error message can quote a text from a data file in any encoding; bytes
    // that are not UTF-8 become U+FFFD rather than an exception.
    return report.dump(kIndent, ' ', false, TJson::error_handler_t::replace) + "\n";
}

}  // namespace

std::string ResultJson(const TProgramIdentity& program, const TResultRecord& record) {
    TInputsRead inputs;
    // Every input of a record is known, so each one becomes an engaged optional.
    for (int k = 0; k < kParameterCount; ++k) inputs[k] = record.inputs[k];
    TJsonFigures figures;
    // A record read back from a result file does not know its sweep count.
    if (record.sweeps > 0) figures.sweeps = record.sweeps;
    figures.entrancePressure = Number(record.entrancePressure);
    figures.uniformity = Number(record.uniformity);
    figures.outflowStdDev = Number(record.outflowStdDev);
    figures.stations = Stations(record);
    // gaveUp alone chooses the outcome; a converged run gets a null message.
    if (record.gaveUp) return Report(program, inputs, "not_converged", kNotConvergedMessage, std::move(figures));
    return Report(program, inputs, "converged", nullptr, std::move(figures));
}

std::string ErrorJson(const TProgramIdentity& program, const TInputsRead& inputs, const std::string& message) {
    return Report(program, inputs, "error", message, TJsonFigures{});
}

}  // namespace fluvane
