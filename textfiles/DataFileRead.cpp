#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "textfiles/DataFile.h"

namespace fluvane {

namespace {

constexpr std::size_t kChunkSize = 65536;
// Far beyond any file a person writes by hand, yet small enough that an endless
// source without line feeds (a device, a pipe, a runaway generator) ends as a
// read failure instead of taking every byte of memory.
constexpr std::size_t kMostBytesBeforeLine14 = 16 * 1024 * 1024;

// Opened without waiting: a named pipe nobody writes to would otherwise hold
// open() until a writer comes, which may be never.
int OpenWithoutWaiting(const std::string& path) {
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool IsPipe(int descriptor) {
    struct stat status;
    return ::fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

// One read that does not wait tells an empty pipe with a writer (EAGAIN) from
// one that nobody writes to (its end at once), which reads like an empty file
// but is a source that cannot be opened. Bytes already waiting are kept.
bool PipeHasWriterOrBytes(int descriptor, std::string& bytes) {
    char chunk[kChunkSize];
    ssize_t count;
    do {
        count = ::read(descriptor, chunk, sizeof chunk);
    } while (count < 0 && errno == EINTR);
    if (count > 0) bytes.append(chunk, static_cast<std::size_t>(count));
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

bool WaitForReads(int descriptor) {
    const int statusFlags = ::fcntl(descriptor, F_GETFL);
    return statusFlags >= 0 && ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) == 0;
}

// Reads on from the bytes already taken until the fourteenth line end or the end
// of the file; what follows line 14 is never used, so a long file is not read to
// its end. False on a read error (a directory, for one, opens but cannot be
// read) and when the first 14 lines run past kMostBytesBeforeLine14.
bool ReadDataBytes(int descriptor, std::string& bytes) {
    char chunk[kChunkSize];
    std::ptrdiff_t lineEnds = std::count(bytes.begin(), bytes.end(), '\n');
    while (lineEnds < kParameterCount) {
        ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) return true;
        bytes.append(chunk, static_cast<std::size_t>(count));
        lineEnds += std::count(chunk, chunk + count, '\n');
        if (lineEnds < kParameterCount && bytes.size() > kMostBytesBeforeLine14) return false;
    }
    return true;
}

}  // namespace

std::optional<TDataLines> ReadDataLines(const std::string& path) {
    if (path.find('\0') != std::string::npos) return std::nullopt;
    const int descriptor = OpenWithoutWaiting(path);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    const bool readWhole = (!IsPipe(descriptor) || PipeHasWriterOrBytes(descriptor, bytes)) &&
                           WaitForReads(descriptor) && ReadDataBytes(descriptor, bytes);
    ::close(descriptor);
    if (!readWhole) return std::nullopt;
    return SplitDataLines(bytes);
}

}  // namespace fluvane
