#pragma once
// Writes an export (CSV, JSON) whole, to a file or to standard output.

#include <optional>
#include <string>

namespace fluvane {

// "-" names standard output.
inline constexpr const char* kStandardOutputName = "-";

// Creates or empties the file and writes the bytes. The system's reason when
// the file cannot be opened or written, nothing when all went well.
std::optional<std::string> WriteExportFile(const std::string& path, const std::string& bytes);

}  // namespace fluvane
