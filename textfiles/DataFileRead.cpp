#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "DataFile.h"

namespace fluvane {

namespace {

constexpr std::size_t kChunkSize = 65536;
// Far beyond any file a person writes by hand, yet small enough that an endless
// source without line feeds (a device, a pipe, a runaway generator) ends as a
// read failure instead of taking every byte of memory.
constexpr std::size_t kMostBytesBeforeLine14 = 16 * 1024 * 1024;

// Reads until the fourteenth line end or the end of the file; what follows line
// 14 is never used, so a long file is not read to its end. False on a read
// error (a directory, for one, opens but cannot be read) and when the first 14
// lines run past kMostBytesBeforeLine14.
bool ReadDataBytes(int descriptor, std::string& bytes) {
    char chunk[kChunkSize];
    std::ptrdiff_t lineEnds = 0;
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
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    bool readWhole = ReadDataBytes(descriptor, bytes);
    ::close(descriptor);
    if (!readWhole) return std::nullopt;
    return SplitDataLines(bytes);
}

}  // namespace fluvane
