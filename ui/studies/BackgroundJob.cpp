/*
 * Runs one piece of work on a std::jthread and turns any exception it throws into a message text.
 * It then posts the end back to the job's own thread, where the thread is joined and ended is
 * called with that text.
 */
#include "ui/studies/BackgroundJob.h"

#include <exception>
#include <new>

#include "run/ProcessGuards.h"

TBackgroundJob::TBackgroundJob(QObject* parent) : QObject(parent) {}

void TBackgroundJob::Start(TWork work, TEnded ended) {
    // The counts are cleared before the thread starts, so Done and Total do not carry over the
    // previous work's figures.
    progress_.done = 0;
    progress_.total = 0;
    running_ = true;
    thread_ = std::jthread([this, work = std::move(work), ended = std::move(ended)](std::stop_token stop) mutable {
        QString error;
        try {
            work(stop, progress_);
        } catch (const std::bad_alloc&) {
            // std::bad_alloc is caught before std::exception, from which it derives; otherwise the
            // general handler would take it and give its what() text instead of the fixed message.
            error = QString::fromUtf8(fluvane::kOutOfMemoryMessage);
        } catch (const std::exception& exception) {
            error = QString::fromUtf8(exception.what());
        }
        // Told on the window's thread; dropped with the job if it goes first.
        QMetaObject::invokeMethod(
            this,
            [this, ended = std::move(ended), error] {
                // The posted call runs only after the work has returned, so this join waits for no
                // more than the end of the thread's lambda.
                thread_.join();
                running_ = false;
                ended(error);
            },
            Qt::QueuedConnection);
    });
}

void TBackgroundJob::RequestStop() { thread_.request_stop(); }

bool TBackgroundJob::StopRequested() const { return thread_.get_stop_token().stop_requested(); }
