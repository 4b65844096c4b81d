#pragma once
// An export's whole content written into a temporary file beside its target and
// renamed over it once complete, so that the target never holds half a file:
// a run that fails or is killed leaves the old content (or no file) behind.

#include <optional>
#include <string>

namespace fluvane {

// Writes the bytes as the whole content of the file (TOutputFile). A new file
// gets the mode a created file gets (0666 less the umask), an existing one
// keeps its mode; a link keeps pointing at the file it names. What is not a
// regular file (a pipe with a reader, a terminal, /dev/null) and a file with
// several names are written in place; a named pipe nobody reads is refused.
// The reason when the file cannot be written, nothing when all went well.
std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace fluvane
