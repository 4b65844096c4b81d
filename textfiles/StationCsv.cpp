/*
 * Writes the station CSV: a header of "station" and the kStationColumns names, then one line for
 * each station 1 to kSegmentCount, with each number written by ShortestRoundTrip and each line
 * ended by LF.
 */
#include "textfiles/StationCsv.h"

#include "textfiles/ShortestNumber.h"
#include "textfiles/StationColumns.h"

namespace fluvane {

std::string StationCsv(const TResultRecord& record) {
    std::string csv = kStationNumberColumn;
    for (const TStationColumn& column : kStationColumns) csv += std::string(",") + column.name;
    csv += '\n';
    for (int i = 1; i <= kSegmentCount; ++i) {
        csv += std::to_string(i);
        for (const TStationColumn& column : kStationColumns) {
            // Station i is stored at index i - 1.
            csv += ',' + ShortestRoundTrip(record.stations[i - 1].*column.field);
        }
        csv += '\n';
    }
    return csv;
}

}  // namespace fluvane
