#pragma once
// The status bar under the form: on the right the outcome of the last run,
// on the left the notes about the inputs (fields a data file could not
// change, notices about inputs that cannot be physical). Both stay until
// something replaces them; a text too long for its place ends in "…" and
// shows whole in its tooltip.

#include <QStatusBar>
#include <QStringList>

#include "textfiles/ResultRecord.h"
#include "ui/common/ElidingLabel.h"

class TRunStatusBar : public QStatusBar {
public:
    explicit TRunStatusBar(QWidget* parent);

    // A run that reached its results: entrance pressure, uniformity, whether it converged.
    void ShowRunResult(const fluvane::TResultRecord& record);
    // A run that ended with an error, and the error's message.
    void ShowRunError(const QString& message);
    // A run that could not open its result file.
    void ShowRunStopped(const QString& message);
    // Whether the inputs have changed since the run shown: its text then reads
    // "Last run: …", so it is not taken for the figures of the form.
    void ShowRunStale(bool stale);

    // Which fields Read Data File kept; empty clears it.
    void ShowKeptFields(const QString& text);
    // Notices about the inputs of the last run; one is shown as it is, several
    // as "n notices" with the list in the tooltip; none clears them.
    void ShowNotices(const QStringList& notices);

    // Where a passing message (showMessage) is drawn: from the left edge to a
    // gap before the run's outcome, and its text as drawn there, ending in
    // "…" when it is too long.
    QRect MessageRect() const;
    QString ShownMessage() const;

    QString RunText() const { return run_->text(); }
    QString NoteText() const;
    QLabel* RunLabel() const { return run_; }
    QLabel* NoteLabel() const { return note_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Gap() const;
    void SetRun(const QString& text, bool warning);
    void ShowNote();

    TElidingLabel* note_;
    TElidingLabel* run_;
    QString runText_;  // as the run ended, without "Last run: "
    bool runStale_ = false;
    QString keptFields_;
    QStringList notices_;
};
