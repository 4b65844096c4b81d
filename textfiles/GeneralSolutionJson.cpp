/*
 * Builds the JSON report of a general-model solve or of its error. Report assembles one object
 * with the program, the case as casefile::CaseObject writes it, the outcome, the figures and the
 * stations. The two public functions differ only in passing a solution or a null pointer. With no
 * solution the outcome is "error", each figure is null and the stations are an empty array; with
 * one, the message is null. Station keys come from the same column table as the CSV.
 */
#include "textfiles/GeneralSolutionJson.h"

#include <cmath>

#include "textfiles/GeneralCaseJsonObjects.h"
#include "textfiles/GeneralStationColumns.h"

namespace fluvane {

namespace {

using casefile::TJson;

// Spaces per nesting level in the dumped text.
constexpr int kIndent = 2;

// JSON has no number for infinity or NaN, so those become null, as an absent value does.
TJson Number(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? TJson(*value) : TJson(nullptr);
}

TJson Stations(const model::TGeneralSolution& solution) {
    TJson stations = TJson::array();
    for (std::size_t i = 0; i < solution.stations.size(); ++i) {
        // The station number counts from 1, so the station at index 0 is written as 1.
        TJson station = {{kGeneralStationNumberColumn, i + 1}};
        for (const TGeneralStationColumn& column : kGeneralStationColumns) {
            station[column.name] = Number(column.value(solution.stations[i]));
        }
        stations.push_back(std::move(station));
    }
    return stations;
}

// The figures of a solve, or nothing after an error.
std::string Report(const TProgramIdentity& program, const model::TGeneralCase& generalCase,
                   const model::TGeneralSolution* solution, const std::string& message) {
    // Reads one double member of the solution through a member pointer; with no solution every
    // figure is null.
    auto figure = [solution](double model::TGeneralSolution::*field) {
        return solution != nullptr ? Number(solution->*field) : TJson(nullptr);
    };
    const TJson report = {
        {"program", program.name},
        {"version", program.version},
        {"model", "general"},
        {"case", casefile::CaseObject(generalCase)},
        {"outcome", solution != nullptr ? "converged" : "error"},
        {"message", solution != nullptr ? TJson(nullptr) : TJson(message)},
        {"entrance_pressure_Pa", figure(&model::TGeneralSolution::entrancePressure)},
        {"uniformity", figure(&model::TGeneralSolution::uniformity)},
        {"max_deviation_pct", figure(&model::TGeneralSolution::maxDeviationPct)},
        {"mean_residence_time_s", figure(&model::TGeneralSolution::meanResidenceTime)},
        {"dead_zone_cm", figure(&model::TGeneralSolution::deadZone)},
        {"stations", solution != nullptr ? Stations(*solution) : TJson::array()},
    };
    // A name or a message can hold bytes that are not UTF-8: they become U+FFFD.
    return report.dump(kIndent, ' ', false, TJson::error_handler_t::replace) + "\n";
}

}  // namespace

std::string GeneralSolutionJson(const TProgramIdentity& program, const model::TGeneralCase& generalCase,
                                const model::TGeneralSolution& solution) {
    // The empty message is never shown: with a solution the "message" key is null.
    return Report(program, generalCase, &solution, "");
}

std::string GeneralErrorJson(const TProgramIdentity& program, const model::TGeneralCase& generalCase,
                             const std::string& message) {
    return Report(program, generalCase, nullptr, message);
}

}  // namespace fluvane
