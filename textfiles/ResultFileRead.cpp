#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "textfiles/ResultFileReader.h"
#include "textfiles/SystemFile.h"

namespace fluvane {

namespace {

constexpr std::size_t kChunkSize = 65536;

[[noreturn]] void ThrowCannotRead(const std::string& path, const std::string& reason) {
    throw EResultFileFormat("\"" + path + "\" cannot be read: " + reason + ".");
}

[[noreturn]] void ThrowCannotRead(const std::string& path, int errnoValue) {
    ThrowCannotRead(path, std::generic_category().message(errnoValue));
}

// Only regular files: a named pipe or a device could keep the reader waiting
// for bytes that never come.
void CheckRegularFile(int descriptor, const std::string& path) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) ThrowCannotRead(path, errno);
    if (S_ISDIR(status.st_mode)) ThrowCannotRead(path, EISDIR);
    if (!S_ISREG(status.st_mode)) ThrowCannotRead(path, "it is not a regular file");
}

// At most one byte more than a result file may have, which is enough for the
// parser to refuse a file that is too large.
std::string BoundedBytes(int descriptor, const std::string& path) {
    std::string bytes;
    while (bytes.size() <= kMostResultFileBytes) {
        const ssize_t count = ReadUpTo(descriptor, bytes, kChunkSize);
        if (count < 0) ThrowCannotRead(path, errno);
        if (count == 0) break;
    }
    return bytes;
}

}  // namespace

// Opened without waiting, so that opening a named pipe never waits for a
// writer; a name with a NUL byte is a file that does not exist.
TResultRecord ReadResultFile(const std::string& path) {
    std::string bytes;
    {
        const TFileDescriptor file(OpenWithoutWaiting(path, O_RDONLY));
        if (!file.IsOpen()) ThrowCannotRead(path, errno);
        CheckRegularFile(file.get(), path);
        bytes = BoundedBytes(file.get(), path);
    }
    return ParseResultFile(bytes, path);
}

}  // namespace fluvane
