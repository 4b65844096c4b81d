#pragma once
// The general model's station table as CSV: UTF-8, LF line ends, comma
// separated, the header line, then one row per station numbered from 1 at the
// feed. Numbers are the shortest texts that read back as the very same doubles,
// with "." whatever the locale; a value that has none (0/0 at a closed end, a
// residence time that diverges) is an empty cell.

#include <string>

#include "model/GeneralSolution.h"

namespace fluvane {

std::string GeneralSolutionCsv(const model::TGeneralSolution& solution);

}  // namespace fluvane
