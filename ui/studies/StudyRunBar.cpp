/*
 * Run and Cancel buttons, a progress bar and a message label wrapped around one TBackgroundJob.
 * Start disables Run, enables Cancel and starts a timer that reads the job's Total and Done into
 * the bar every 100 ms. When the job ends, its callback takes a last reading, stops the timer and
 * only then calls the caller's ended. Cancel asks the job to stop, and Run calls onRun only while
 * no job runs. The message label is given to the parent widget, so the dialog decides where it
 * goes.
 */
#include "ui/studies/StudyRunBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "ui/common/Palette.h"

namespace {

constexpr int kProgressIntervalMs = 100;

}  // namespace

void ChainTabOrder(const std::vector<QWidget*>& widgets) {
    // Links each widget to the next; a list of fewer than two widgets sets nothing.
    for (std::size_t k = 1; k < widgets.size(); ++k) QWidget::setTabOrder(widgets[k - 1], widgets[k]);
}

TStudyRunBar::TStudyRunBar(QWidget* parent)
    : QWidget(parent), run_(new QPushButton(QStringLiteral("&Run"), this)),
      cancel_(new QPushButton(QStringLiteral("Cance&l"), this)), progress_(new QProgressBar(this)),
      message_(new QLabel(parent)), timer_(new QTimer(this)), job_(new TBackgroundJob(this)) {
    run_->setObjectName(QStringLiteral("run"));
    cancel_->setObjectName(QStringLiteral("cancel"));
    progress_->setObjectName(QStringLiteral("progress"));
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    run_->setDefault(true);
    // A range of 0 to 1 at value 0 shows an empty bar; a 0-to-0 range would make QProgressBar show
    // its busy indicator instead.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    // The IsRunning check stops a second job from starting while one still runs, for example
    // through the default button's Enter key.
    connect(run_, &QPushButton::clicked, this, [this] { if (onRun && !IsRunning()) onRun(); });
    connect(cancel_, &QPushButton::clicked, this, &TStudyRunBar::Cancel);
    connect(timer_, &QTimer::timeout, this, &TStudyRunBar::ShowProgress);
    timer_->setInterval(kProgressIntervalMs);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(run_);
    layout->addWidget(cancel_);
    layout->addWidget(progress_, 1);
    ShowRunning(false);
}

void TStudyRunBar::ShowRunning(bool running) {
    run_->setEnabled(!running);
    cancel_->setEnabled(running);
    if (running) timer_->start();
    else timer_->stop();
}

void TStudyRunBar::ShowProgress() {
    const std::size_t total = job_->Total();
    // The maximum is at least 1 so a job that has not yet reported its total does not show the
    // busy indicator. Done is capped at the total so the value never exceeds the maximum.
    progress_->setRange(0, int(std::max<std::size_t>(total, 1)));
    progress_->setValue(int(std::min(job_->Done(), total)));
}

void TStudyRunBar::Start(TBackgroundJob::TWork work, TBackgroundJob::TEnded ended) {
    progress_->setValue(0);
    ShowRunning(true);
    // ended is moved into the callback, which runs when the job finishes; it is called only after
    // the bar and buttons show the final state.
    job_->Start(std::move(work), [this, ended = std::move(ended)](const QString& error) {
        ShowProgress();
        // A search may end before its budget of solves; done is done.
        if (!job_->StopRequested()) progress_->setValue(progress_->maximum());
        ShowRunning(false);
        ended(error);
    });
}

void TStudyRunBar::Cancel() {
    if (!IsRunning()) return;
    job_->RequestStop();
    // Cancel is disabled at once so repeated clicks do nothing; Run stays disabled until the job's
    // end calls ShowRunning(false).
    cancel_->setEnabled(false);
    ShowMessage(QStringLiteral("Cancelling…"), false);
}

void TStudyRunBar::ShowMessage(const QString& text, bool problem) {
    QPalette palette = message_->palette();
    // The normal colour is taken from the parent's palette, so a note written after a problem
    // loses the warning colour.
    palette.setColor(QPalette::WindowText, problem ? WarningColour(parentWidget()->palette())
                                                   : parentWidget()->palette().color(QPalette::WindowText));
    message_->setPalette(palette);
    message_->setText(text);
}
