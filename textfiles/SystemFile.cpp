/*
 * Thin wrappers over POSIX open, fcntl, write, read and close that retry after EINTR and report
 * errno values. TFileDescriptor owns one descriptor and closes it when destroyed without changing
 * errno.
 */
#include "textfiles/SystemFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace fluvane {

bool IsSystemFileName(const std::string& name) { return name.find('\0') == std::string::npos; }

// The NUL check must come before open, because c_str would end the name at the first NUL.
int OpenWithoutWaiting(const std::string& name, int flags, mode_t newFileMode) {
    if (!IsSystemFileName(name)) {
        errno = ENOENT;
        return -1;
    }
    int descriptor;
    do {
        descriptor = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, newFileMode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool WaitOnReadsAndWrites(int descriptor) {
    // Only O_NONBLOCK is cleared; the other status flags are written back as they were read.
    const int statusFlags = ::fcntl(descriptor, F_GETFL);
    return statusFlags >= 0 && ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) == 0;
}

int WriteAll(int descriptor, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return errno;
        if (result == 0) return ENOSPC;
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

// The string is first grown by most bytes so read can fill it in place, then cut back to what was
// read. After an error or at end of file it returns to its old size. errno is saved around the
// resize so the caller sees read's errno.
ssize_t ReadUpTo(int descriptor, std::string& bytes, std::size_t most) {
    const std::size_t before = bytes.size();
    bytes.resize(before + most);
    ssize_t count;
    do {
        count = ::read(descriptor, bytes.data() + before, most);
    } while (count < 0 && errno == EINTR);
    const int readErrno = errno;
    bytes.resize(before + (count > 0 ? static_cast<std::size_t>(count) : 0));
    errno = readErrno;
    return count;
}

TFileDescriptor::~TFileDescriptor() {
    if (descriptor_ < 0) return;
    // errno is kept so that destroying a descriptor while handling an error leaves the errno the
    // caller is about to read.
    const int savedErrno = errno;
    ::close(descriptor_);
    errno = savedErrno;
}

int TFileDescriptor::Close() {
    const int descriptor = descriptor_;
    // descriptor_ is cleared before closing, so the destructor never closes the number again, even
    // after a failed close.
    descriptor_ = -1;
    if (descriptor < 0 || ::close(descriptor) == 0 || errno == EINTR) return 0;
    return errno;
}

}  // namespace fluvane
