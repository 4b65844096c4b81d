#include "cli/ExportFile.h"

#include <unistd.h>

#include <iostream>
#include <system_error>

#include "textfiles/SystemFile.h"
#include "textfiles/WholeFileWrite.h"

namespace fluvane {

std::optional<std::string> WriteExportFile(const std::string& path, const std::string& bytes) {
    if (path != kStandardOutputName) return WriteWholeFile(path, bytes);
    // Whatever the program put on standard output so far comes first.
    std::cout.flush();
    if (const int failure = WriteAll(STDOUT_FILENO, bytes)) return std::generic_category().message(failure);
    return std::nullopt;
}

}  // namespace fluvane
