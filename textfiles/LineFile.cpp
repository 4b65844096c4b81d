#include "textfiles/LineFile.h"

#include <pthread.h>
#include <signal.h>

#include <array>
#include <cerrno>
#include <ctime>

#include "engine/Errors.h"
#include "textfiles/InOutError.h"
#include "textfiles/SystemFile.h"

namespace fluvane {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr const char* kLineEnd = "\r\n";

// A line is either complete in the file or reported as an error.
void WriteLine(int descriptor, const std::string& line) {
    if (const int failure = WriteAll(descriptor, line + kLineEnd)) ThrowInOutError(failure);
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

// Opened without waiting, so that a named pipe nobody reads from is a file
// that cannot be opened rather than a run that waits forever; the writes
// themselves wait as usual.
int OpenLineFile(const std::string& name, int flags) {
    const int descriptor = OpenWithoutWaiting(name, flags, kNewFileMode);
    if (descriptor < 0) return -1;
    // The open may already have emptied the file, so it counts as opened even if
    // waiting cannot be restored; a regular file never waits anyway.
    WaitOnReadsAndWrites(descriptor);
    return descriptor;
}

// The descriptor is closed while the signals are still held, on the error
// path too.
void WriteLinesAndClose(int descriptor, const std::vector<std::string>& lines) {
    TWriteSignalsHeld writeSignalsHeld;
    TFileDescriptor file(descriptor);
    for (const std::string& line : lines) WriteLine(file.get(), line);
    if (const int failure = file.Close()) ThrowInOutError(failure);
}

}  // namespace fluvane
