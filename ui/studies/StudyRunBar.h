#pragma once
// What the study dialogs share: Run and Cancel, a progress bar, a line that
// tells what happened, and the background job the work runs in. While it
// runs, the window and the dialog stay usable; only Run waits.

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/studies/BackgroundJob.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Sets the Tab order to the order of the widgets given.
void ChainTabOrder(const std::vector<QWidget*>& widgets);

class TStudyRunBar : public QWidget {
public:
    explicit TStudyRunBar(QWidget* parent);

    // Starts the work; ended is told on the window's thread, after the bar
    // has shown the last progress.
    void Start(TBackgroundJob::TWork work, TBackgroundJob::TEnded ended);
    void Cancel();
    bool IsRunning() const { return job_->IsRunning(); }

    // The message line (placed by the dialog): a note, or a problem in red.
    void ShowMessage(const QString& text, bool problem);

    QPushButton* RunButton() const { return run_; }
    QPushButton* CancelButton() const { return cancel_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* Message() const { return message_; }

    // What Run does.
    std::function<void()> onRun;

private:
    void ShowProgress();
    void ShowRunning(bool running);

    QPushButton* run_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* message_;
    QTimer* timer_;
    TBackgroundJob* job_;
};
