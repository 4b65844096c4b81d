#pragma once
// The station table of one result as CSV for spreadsheets and scripts: UTF-8,
// LF, a header line, then stations 1 to 50; numbers in the shortest text that
// reads back as the same double, always with ".".

#include <string>

#include "ResultRecord.h"

namespace fluvane {

std::string StationCsvText(const TResultRecord& record);

}  // namespace fluvane
