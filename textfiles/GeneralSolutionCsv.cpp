#include "textfiles/GeneralSolutionCsv.h"

#include <cmath>

#include "textfiles/GeneralStationColumns.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {

namespace {

// An infinite value has no number either: its cell stays empty, as in the JSON.
std::string Cell(const std::optional<double>& value) {
    return value && std::isfinite(*value) ? ShortestRoundTrip(*value) : std::string();
}

}  // namespace

std::string GeneralSolutionCsv(const model::TGeneralSolution& solution) {
    std::string csv = kGeneralStationNumberColumn;
    for (const TGeneralStationColumn& column : kGeneralStationColumns) csv += std::string(",") + column.name;
    csv += '\n';
    for (std::size_t i = 0; i < solution.stations.size(); ++i) {
        csv += std::to_string(i + 1);
        for (const TGeneralStationColumn& column : kGeneralStationColumns) {
            csv += ',' + Cell(column.value(solution.stations[i]));
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace fluvane
