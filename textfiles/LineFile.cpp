#include "textfiles/LineFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <ctime>

#include "engine/Errors.h"
#include "textfiles/InOutError.h"

namespace fluvane {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr const char* kLineEnd = "\r\n";

// Writes the whole line, going on after a partial write or an interruption, so
// that a line is either complete in the file or reported as an error.
void WriteLine(int descriptor, const std::string& line) {
    std::string bytes = line + kLineEnd;
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t result = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) ThrowInOutError(errno);
        // No progress and no error: nothing more fits.
        if (result == 0) ThrowInOutError(ENOSPC);
        written += static_cast<std::size_t>(result);
    }
}

// A pipe whose reader has gone raises SIGPIPE on the write, and a write past the
// file size limit raises SIGXFSZ; either would end the whole program. While the
// writer runs both are held back, so the write fails with EPIPE or EFBIG and
// becomes an I/O error of the run like any other; a signal the writer caused is
// taken away before the signal mask is restored.
class TWriteSignalsHeld {
public:
    TWriteSignalsHeld() {
        sigset_t pending;
        sigemptyset(&pending);
        const bool pendingKnown = sigpending(&pending) == 0;
        sigset_t held;
        sigemptyset(&held);
        for (std::size_t k = 0; k < kSignals.size(); ++k) {
            sigaddset(&held, kSignals[k]);
            alreadyPending_[k] = pendingKnown && sigismember(&pending, kSignals[k]) == 1;
        }
        pthread_sigmask(SIG_BLOCK, &held, &previousMask_);
    }
    ~TWriteSignalsHeld() {
        const int savedErrno = errno;
        for (std::size_t k = 0; k < kSignals.size(); ++k) {
            if (!alreadyPending_[k]) TakeAwayPending(kSignals[k]);
        }
        pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
        errno = savedErrno;
    }
    TWriteSignalsHeld(const TWriteSignalsHeld&) = delete;
    TWriteSignalsHeld& operator=(const TWriteSignalsHeld&) = delete;

private:
    static constexpr std::array<int, 2> kSignals = {SIGPIPE, SIGXFSZ};

    static void TakeAwayPending(int signal) {
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        const timespec noWait{};
        while (sigtimedwait(&one, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }

    sigset_t previousMask_;
    std::array<bool, 2> alreadyPending_{};
};

}  // namespace

void ThrowInOutError(int errnoValue) {
    int code = InOutErrorCode(errnoValue);
    throw EInOutError(code, InOutErrorMessage(code));
}

int OpenLineFile(const std::string& name, int flags) {
    // A name with a NUL in it would silently name a shorter file.
    if (name.find('\0') != std::string::npos) return -1;
    // Opened without blocking, so that a named pipe nobody reads from is a file
    // that cannot be opened rather than a run that waits forever; the writes
    // themselves block as usual.
    int descriptor;
    do {
        descriptor = ::open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return -1;
    // The open may already have emptied the file, so it counts as opened even if
    // blocking cannot be restored; a regular file never blocks anyway.
    const int statusFlags = ::fcntl(descriptor, F_GETFL);
    if (statusFlags >= 0) ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK);
    return descriptor;
}

void WriteLinesAndClose(int descriptor, const std::vector<std::string>& lines) {
    TWriteSignalsHeld writeSignalsHeld;
    try {
        for (const std::string& line : lines) WriteLine(descriptor, line);
    } catch (...) {
        ::close(descriptor);
        throw;
    }
    // On Linux the descriptor is released even when close is interrupted, and
    // retrying could close a descriptor opened meanwhile; only a real failure counts.
    if (::close(descriptor) != 0 && errno != EINTR) ThrowInOutError(errno);
}

}  // namespace fluvane
