#pragma once
// Writes an export (CSV, JSON) whole, to a file or to standard output.

#include <optional>
#include <string>

namespace fluvane {

// "-" names standard output.
inline constexpr const char* kStandardOutputName = "-";

// Writes the bytes as the file's whole content, put in place only once
// complete (WriteWholeFile), or onto standard output after what the program
// put there so far. The system's reason when the output cannot be written,
// nothing when all went well.
std::optional<std::string> WriteExportFile(const std::string& path, const std::string& bytes);

}  // namespace fluvane
