#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "textfiles/ResultFileReader.h"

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
    char chunk[kChunkSize];
    while (bytes.size() <= kMostResultFileBytes) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowCannotRead(path, errno);
        if (count == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
    return bytes;
}

class TReadDescriptor {
public:
    explicit TReadDescriptor(const std::string& path) {
        // Without blocking, so that opening a named pipe never waits for a writer.
        do {
            descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        } while (descriptor_ < 0 && errno == EINTR);
        if (descriptor_ < 0) ThrowCannotRead(path, errno);
    }
    ~TReadDescriptor() { ::close(descriptor_); }
    TReadDescriptor(const TReadDescriptor&) = delete;
    TReadDescriptor& operator=(const TReadDescriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

}  // namespace

TResultRecord ReadResultFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) ThrowCannotRead(path, ENOENT);
    std::string bytes;
    {
        TReadDescriptor descriptor(path);
        CheckRegularFile(descriptor.get(), path);
        bytes = BoundedBytes(descriptor.get(), path);
    }
    return ParseResultFile(bytes, path);
}

}  // namespace fluvane
