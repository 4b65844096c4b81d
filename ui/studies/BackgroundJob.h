#pragma once
// Work on a thread of its own while the window goes on: the window's thread
// reads how far it has come, may ask it to stop, and is told on its own
// thread when it has ended. Destroying the job stops the work and waits for it.

#include <QObject>
#include <QString>
#include <atomic>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <thread>

struct TJobProgress {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
};

class TBackgroundJob : public QObject {
public:
    // Runs on the job's thread; it owns what it works on (copies, not the
    // window's objects) and looks at stop between its steps.
    using TWork = std::function<void(const std::stop_token& stop, TJobProgress& progress)>;
    // Runs on the window's thread once the work has returned; error is the
    // message of an exception that ended it, empty otherwise.
    using TEnded = std::function<void(const QString& error)>;

    explicit TBackgroundJob(QObject* parent);

    // Only while no work is running.
    void Start(TWork work, TEnded ended);
    void RequestStop();

    // From Start until ended has been called.
    bool IsRunning() const { return running_; }
    // Whether the running or last work was asked to stop.
    bool StopRequested() const;
    std::size_t Done() const { return progress_.done; }
    std::size_t Total() const { return progress_.total; }

private:
    TJobProgress progress_;
    bool running_ = false;
    std::jthread thread_;  // last: it ends before what it uses goes
};
