#pragma once
// The fifteen texts a command-line run starts from: the default case, or the
// fourteen values of a data file, and the result file name.

#include <optional>
#include <string>

#include "run/CalculationRun.h"

namespace fluvane::cli {

// The default values with decimalSeparator (the user's) in place of ".", so
// that the default case reads under every locale.
TEntryTexts DefaultCaseTexts(const std::string& resultFileName, char decimalSeparator);

// All fourteen values of the data file (the command line has no disabled
// fields), or nothing after its message has been shown. A unit written after
// a value that is not its input's is told on standard error (UnitNotices).
std::optional<TEntryTexts> DataFileCaseTexts(const std::string& path, const std::string& resultFileName);

}  // namespace fluvane::cli
