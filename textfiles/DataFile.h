#pragma once
// Data files: fourteen lines "label = value", one per entry field. Reading is
// all or nothing and never converts text to numbers.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AnalysisParameters.h"

namespace fluvane {

inline constexpr const char* kSelectOneDataFileMessage = "Select one data file! Please try again.";
inline constexpr const char* kDataFileCannotOpenMessage = "Data file can not open!";

using TDataLines = std::array<std::string, kParameterCount>;
using TDataValues = std::array<std::string, kParameterCount>;

// The first 14 lines of the bytes: LF or CRLF ends a line, other CRs are dropped,
// Ctrl-Z ends a line's text; missing lines are empty.
TDataLines SplitDataLines(std::string_view bytes);

// The value of each line: after the first "=", leading blanks skipped, cut at the
// next blank. Nothing when any line lacks an "=".
std::optional<TDataValues> ExtractDataValues(const TDataLines& lines);

// "\"<path>\" is not a correct data file!"
std::string NotCorrectDataFileMessage(const std::string& path);

// Reads the file's first 14 lines; nothing when it cannot be opened or read.
// A pipe nobody writes to counts as a file that cannot be opened, at once.
std::optional<TDataLines> ReadDataLines(const std::string& path);

}  // namespace fluvane
