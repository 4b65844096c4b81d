#include "cli/ExportFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <system_error>

#include "textfiles/LineFile.h"

namespace fluvane {

namespace {

std::string Reason(int errnoValue) { return std::generic_category().message(errnoValue); }

// Goes on after a partial write or an interruption.
std::optional<std::string> WriteAll(int descriptor, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return Reason(errno);
        if (result == 0) return Reason(ENOSPC);
        written += static_cast<std::size_t>(result);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteExportFile(const std::string& path, const std::string& bytes) {
    if (path == kStandardOutputName) {
        // Whatever the program put on standard output so far comes first.
        std::cout.flush();
        return WriteAll(STDOUT_FILENO, bytes);
    }
    const int descriptor = OpenLineFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0) return Reason(errno);
    std::optional<std::string> failure = WriteAll(descriptor, bytes);
    // On Linux the descriptor is released even when close is interrupted.
    if (::close(descriptor) != 0 && errno != EINTR && !failure) failure = Reason(errno);
    return failure;
}

}  // namespace fluvane
