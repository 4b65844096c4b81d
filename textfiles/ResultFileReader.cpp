#include "ResultFileReader.h"

namespace fluvane {

// Placeholder until the reader lands: every file is refused with a clear message.
TResultRecord ParseResultFile(std::string_view, const std::string& fileName) {
    throw EResultFileFormat("\"" + fileName + "\" cannot be read: result files cannot be opened yet.");
}

TResultRecord ReadResultFile(const std::string& path) { return ParseResultFile({}, path); }

}  // namespace fluvane
