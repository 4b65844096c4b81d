#pragma once
// The station table as CSV for spreadsheets and scripts: UTF-8, LF line ends,
// comma separated, the header line of kStationColumns, then stations 1 to 50.
// Numbers are the shortest texts that read back as the very same doubles, with
// "." whatever the locale ("inf", "-inf" and "nan" for values without one).

#include <string>

#include "textfiles/ResultRecord.h"

namespace fluvane {

std::string StationCsv(const TResultRecord& record);

}  // namespace fluvane
