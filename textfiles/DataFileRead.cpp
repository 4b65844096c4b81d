#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "textfiles/DataFile.h"
#include "textfiles/SystemFile.h"

namespace fluvane {

namespace {

constexpr std::size_t kChunkSize = 65536;
// Far beyond any file a person writes by hand, yet small enough that an endless
// source without line feeds (a device, a pipe, a runaway generator) ends as a
// read failure instead of taking every byte of memory.
constexpr std::size_t kMostBytesBeforeLine14 = 16 * 1024 * 1024;

bool IsPipe(int descriptor) {
    struct stat status;
    return ::fstat(descriptor, &status) == 0 && S_ISFIFO(status.st_mode);
}

// One read that does not wait tells an empty pipe with a writer (EAGAIN) from
// one that nobody writes to (its end at once), which reads like an empty file
// but is a source that cannot be opened. Bytes already waiting are kept.
bool PipeHasWriterOrBytes(int descriptor, std::string& bytes) {
    const ssize_t count = ReadUpTo(descriptor, bytes, kChunkSize);
    return count > 0 || (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// Reads on from the bytes already taken until the fourteenth line end or the end
// of the file; what follows line 14 is never used, so a long file is not read to
// its end. False on a read error (a directory, for one, opens but cannot be
// read) and when the first 14 lines run past kMostBytesBeforeLine14.
bool ReadDataBytes(int descriptor, std::string& bytes) {
    std::ptrdiff_t lineEnds = std::count(bytes.begin(), bytes.end(), '\n');
    while (lineEnds < kParameterCount) {
        const ssize_t count = ReadUpTo(descriptor, bytes, kChunkSize);
        if (count < 0) return false;
        if (count == 0) return true;
        lineEnds += std::count(bytes.end() - count, bytes.end(), '\n');
        if (lineEnds < kParameterCount && bytes.size() > kMostBytesBeforeLine14) return false;
    }
    return true;
}

}  // namespace

// Opened without waiting: a named pipe nobody writes to would otherwise hold
// the open until a writer comes, which may be never.
std::optional<TDataLines> ReadDataLines(const std::string& path) {
    const TFileDescriptor file(OpenWithoutWaiting(path, O_RDONLY));
    if (!file.IsOpen()) return std::nullopt;
    const int descriptor = file.get();
    std::string bytes;
    const bool readWhole = (!IsPipe(descriptor) || PipeHasWriterOrBytes(descriptor, bytes)) &&
                           WaitOnReadsAndWrites(descriptor) && ReadDataBytes(descriptor, bytes);
    if (!readWhole) return std::nullopt;
    return SplitDataLines(bytes);
}

}  // namespace fluvane
