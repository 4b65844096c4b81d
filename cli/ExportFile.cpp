#include "cli/ExportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <system_error>

#include "textfiles/LineFile.h"
#include "textfiles/SystemFile.h"

namespace fluvane {

namespace {

std::string Reason(int errnoValue) { return std::generic_category().message(errnoValue); }

std::optional<std::string> WriteFailure(int descriptor, const std::string& bytes) {
    if (const int failure = WriteAll(descriptor, bytes)) return Reason(failure);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteExportFile(const std::string& path, const std::string& bytes) {
    if (path == kStandardOutputName) {
        // Whatever the program put on standard output so far comes first.
        std::cout.flush();
        return WriteFailure(STDOUT_FILENO, bytes);
    }
    TFileDescriptor file(OpenLineFile(path, O_WRONLY | O_CREAT | O_TRUNC));
    if (!file.IsOpen()) return Reason(errno);
    std::optional<std::string> failure = WriteFailure(file.get(), bytes);
    const int closeFailure = file.Close();
    if (closeFailure != 0 && !failure) failure = Reason(closeFailure);
    return failure;
}

}  // namespace fluvane
