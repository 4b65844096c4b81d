#pragma once
// A study stopped by SIGINT (Ctrl+C) or SIGTERM: while the watch lasts, the
// two signals no longer end the program at once; a thread of the watch takes
// them and asks the study to stop, so that its workers end, no output is put
// in place and its temporary files are removed before the program exits with
// 128 + the signal's number.

#include <signal.h>

#include <mutex>
#include <stop_token>
#include <thread>

namespace fluvane::cli {

class TInterruptWatch {
public:
    // Holds back SIGINT and SIGTERM in the calling thread and every thread it
    // starts later; to be made before the study's workers.
    TInterruptWatch();
    // Ends the watch: the signals act again as before.
    ~TInterruptWatch();
    TInterruptWatch(const TInterruptWatch&) = delete;
    TInterruptWatch& operator=(const TInterruptWatch&) = delete;

    // Stop is requested once a signal has come.
    std::stop_token StopToken() const { return stop_.get_token(); }

    // The signal that came, or 0. A signal sent before the call is always
    // seen, even one the watching thread has not taken yet.
    int Signal();

    // The exit status of an interrupted command, 130 or 143, after saying on
    // standard error that it was stopped and that nothing was written.
    int ReportInterruption();

private:
    void Watch();
    // Takes a signal waiting on the descriptor, if any, and asks for the stop.
    void TakeSignal();

    sigset_t watched_;
    std::stop_source stop_;
    std::mutex taking_;
    int signal_ = 0;
    int signalDescriptor_ = -1;
    int wakeWrite_ = -1;  // written to end the watch
    int wakeRead_ = -1;
    bool signalsHeld_ = false;
    std::thread watcher_;
};

}  // namespace fluvane::cli
