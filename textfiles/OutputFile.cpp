#include "textfiles/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "textfiles/FileIdentity.h"
#include "textfiles/SystemFile.h"

namespace fluvane {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string Reason(int errnoValue) { return std::generic_category().message(errnoValue); }

// The mode a file created by open(2) with 0666 gets.
mode_t CreatedFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Opened for writing without emptying it and without waiting for a pipe's
// reader; the writes wait as usual.
int OpenForWriting(const std::string& path) {
    const int descriptor = OpenWithoutWaiting(path, O_WRONLY);
    if (descriptor >= 0) WaitOnReadsAndWrites(descriptor);
    return descriptor;
}

}  // namespace

TOutputFile::~TOutputFile() { Abandon(); }

std::optional<std::string> TOutputFile::Open(const std::string& path) {
    Abandon();
    if (path.empty() || !IsSystemFileName(path)) return Reason(ENOENT);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) return Reason(errno);
    if (exists && S_ISDIR(existing.st_mode)) return Reason(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) {
        descriptor_ = OpenForWriting(path);
        if (descriptor_ < 0 && errno == ENXIO && S_ISFIFO(existing.st_mode)) {
            return std::string("it is a named pipe that nobody reads from");
        }
        if (descriptor_ < 0) return Reason(errno);
        way_ = Way::Direct;
        return std::nullopt;
    }
    if (exists) {
        // Tried now, so that a file the user may not write is refused before
        // any work rather than replaced.
        targetDescriptor_ = OpenForWriting(path);
        if (targetDescriptor_ < 0) return Reason(errno);
    }
    // The file the name stands for once links are followed, so that the rename
    // replaces the file and not a link to it.
    target_ = ResolvedPath(path).value_or(path);
    temporaryPath_ = TemporaryTemplateBeside(target_);
    descriptor_ = ::mkostemp(temporaryPath_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        const int failure = errno;
        temporaryPath_.clear();
        // A file whose folder takes no new file is still written, in place,
        // emptied only when the first bytes come.
        if (targetDescriptor_ >= 0) {
            std::swap(descriptor_, targetDescriptor_);
            emptyBeforeWriting_ = true;
            way_ = Way::Direct;
            return std::nullopt;
        }
        return Reason(failure);
    }
    // A file with several names keeps being one file under all of them, and
    // one a standard stream is open on stays the file the stream writes to.
    if (targetDescriptor_ >= 0 && existing.st_nlink == 1 && !IsStandardStream(existing)) {
        TFileDescriptor(targetDescriptor_).Close();
        targetDescriptor_ = -1;
    }
    mode_ = exists ? existing.st_mode & 07777 : CreatedFileMode();
    way_ = targetDescriptor_ >= 0 ? Way::CopyAtEnd : Way::Rename;
    return std::nullopt;
}

void TOutputFile::Write(std::string_view bytes) {
    if (way_ == Way::Closed || failure_ != 0) return;
    buffer_.append(bytes);
    if (buffer_.size() >= kBufferSize) Flush();
}

void TOutputFile::Flush() {
    if (failure_ == 0 && emptyBeforeWriting_ && ::ftruncate(descriptor_, 0) != 0) failure_ = errno;
    emptyBeforeWriting_ = false;
    if (failure_ == 0 && !buffer_.empty()) failure_ = WriteAll(descriptor_, buffer_);
    buffer_.clear();
}

std::optional<std::string> TOutputFile::Finish() {
    if (way_ == Way::Closed) return Reason(EBADF);
    Flush();
    int failure = failure_;
    if (way_ == Way::Rename && failure == 0 && ::fchmod(descriptor_, mode_) != 0) failure = errno;
    const int closeFailure = TFileDescriptor(descriptor_).Close();
    descriptor_ = -1;
    if (failure == 0) failure = closeFailure;
    std::optional<std::string> reason = failure != 0 ? std::optional<std::string>(Reason(failure)) : std::nullopt;
    if (!reason && way_ == Way::Rename && ::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        reason = Reason(errno);
    } else if (!reason && way_ == Way::Rename) {
        temporaryPath_.clear();
    }
    if (!reason && way_ == Way::CopyAtEnd) reason = CopyIntoTarget();
    Abandon();
    return reason;
}

// The complete content, read back from the temporary file, in place of the
// target's own.
std::optional<std::string> TOutputFile::CopyIntoTarget() {
    const int source = ::open(temporaryPath_.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0) return Reason(errno);
    TFileDescriptor from(source);
    if (::ftruncate(targetDescriptor_, 0) != 0) return Reason(errno);
    std::string chunk;
    for (;;) {
        chunk.clear();
        const ssize_t count = ReadUpTo(source, chunk, kBufferSize);
        if (count < 0) return Reason(errno);
        if (count == 0) break;
        if (const int failure = WriteAll(targetDescriptor_, chunk)) return Reason(failure);
    }
    const int closeFailure = TFileDescriptor(targetDescriptor_).Close();
    targetDescriptor_ = -1;
    if (closeFailure != 0) return Reason(closeFailure);
    return std::nullopt;
}

void TOutputFile::CloseAll() {
    if (descriptor_ >= 0) TFileDescriptor(descriptor_).Close();
    if (targetDescriptor_ >= 0) TFileDescriptor(targetDescriptor_).Close();
    descriptor_ = -1;
    targetDescriptor_ = -1;
}

void TOutputFile::Abandon() {
    CloseAll();
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    buffer_.clear();
    failure_ = 0;
    emptyBeforeWriting_ = false;
    way_ = Way::Closed;
}

}  // namespace fluvane
