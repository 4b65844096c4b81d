/*
 * Turns SIGINT and SIGTERM into a stop request: the constructor blocks them and a watcher thread
 * polls a signalfd together with a wake pipe. Taking a signal records the first one's number under
 * the mutex and triggers the stop_source; Signal drains the descriptor itself too, so a signal the
 * thread has not taken yet is still seen. The destructor writes to the pipe, joins the thread,
 * closes the descriptors and unblocks. A failed setup step leaves the signals unblocked, so they
 * act as usual.
 */
#include "cli/InterruptWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "cli/ConsoleOutput.h"

namespace fluvane::cli {

namespace {

// A signal the program was started to ignore (nohup, a background job of a
// script) stays ignored.
sigset_t WatchedSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        // An ignored signal is left out of the set, since blocking and reading it would make it
        // stop the study.
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        sigaddset(&signals, signal);
    }
    return signals;
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace

// Without a signal descriptor or a thread to read it, the signals keep their
// usual effect: the program ends at once and only its temporary files stay.
TInterruptWatch::TInterruptWatch() : watched_(WatchedSignals()) {
    const sigset_t& signals = watched_;
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) return;
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    // Blocked in the calling thread before any worker starts, so the workers inherit the mask and
    // no thread gets the default action.
    if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) return;
    signalsHeld_ = true;
    signalDescriptor_ = ::signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalDescriptor_ < 0) {
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        signalsHeld_ = false;
        return;
    }
    try {
        watcher_ = std::thread([this] { Watch(); });
    } catch (const std::system_error&) {
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        signalsHeld_ = false;
    }
}

TInterruptWatch::~TInterruptWatch() {
    if (watcher_.joinable()) {
        const char wake = 0;
        // Retried when interrupted, so the wake byte surely arrives before join waits on the
        // thread.
        while (::write(wakeWrite_, &wake, 1) < 0 && errno == EINTR) {
        }
        watcher_.join();
    }
    for (int descriptor : {signalDescriptor_, wakeRead_, wakeWrite_}) {
        if (descriptor >= 0) ::close(descriptor);
    }
    if (signalsHeld_) pthread_sigmask(SIG_UNBLOCK, &watched_, nullptr);
}

void TInterruptWatch::Watch() {
    pollfd watched[2] = {{signalDescriptor_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Any event on the wake pipe ends the thread, even when a signal is pending too.
        if (watched[1].revents != 0) return;
        TakeSignal();
    }
}

void TInterruptWatch::TakeSignal() {
    const std::lock_guard lock(taking_);
    signalfd_siginfo info{};
    if (::read(signalDescriptor_, &info, sizeof info) != static_cast<ssize_t>(sizeof info)) return;
    // Only the first signal counts; a later SIGTERM does not change the status of a run stopped by
    // SIGINT.
    if (signal_ == 0) signal_ = static_cast<int>(info.ssi_signo);
    stop_.request_stop();
}

int TInterruptWatch::Signal() {
    if (signalDescriptor_ >= 0) TakeSignal();
    const std::lock_guard lock(taking_);
    return signal_;
}

int TInterruptWatch::ReportInterruption() {
    const int signal = Signal();
    WriteMessageLine(std::string("Stopped by ") + SignalName(signal) +
                     ": nothing was written; the output files keep what they held before.");
    // 128 plus the signal number: 130 for SIGINT (2), 143 for SIGTERM (15).
    return 128 + signal;
}

}  // namespace fluvane::cli
