#include "ui/form/RunStatusBar.h"

#include <QPainter>

#include "ui/common/Palette.h"
#include "ui/viewer/ResultText.h"

TRunStatusBar::TRunStatusBar(QWidget* parent)
    : QStatusBar(parent), note_(new TElidingLabel(this)), run_(new TElidingLabel(this)) {
    setObjectName(QStringLiteral("statusBar"));
    note_->setObjectName(QStringLiteral("noteLabel"));
    run_->setObjectName(QStringLiteral("runLabel"));
    setSizeGripEnabled(false);
    // The note takes the room the run's outcome leaves, however long it is,
    // and ends with a gap before it.
    note_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    note_->setContentsMargins(0, 0, Gap(), 0);
    addWidget(note_, 1);
    addPermanentWidget(run_);
    run_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A passing message too long for its place shows whole in the tooltip.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) { setToolTip(message); });
}

int TRunStatusBar::Gap() const { return 3 * fontMetrics().averageCharWidth(); }

QRect TRunStatusBar::MessageRect() const {
    constexpr int kLeftMargin = 6;
    const int right = run_->isVisible() && !run_->text().isEmpty() ? run_->x() - Gap() : width() - kLeftMargin;
    return QRect(QPoint(kLeftMargin, 0), QPoint(right, height() - 1));
}

QString TRunStatusBar::ShownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideRight, MessageRect().width());
}

// QStatusBar draws a passing message up to the run's outcome, cut off without
// "…" and without a gap; this draws it as the note is drawn.
void TRunStatusBar::paintEvent(QPaintEvent* event) {
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, ShownMessage());
}

void TRunStatusBar::SetRun(const QString& text, bool warning) {
    runText_ = text;
    runStale_ = false;
    run_->setText(text);
    run_->setToolTip(text);
    QPalette palette = run_->palette();
    palette.setColor(QPalette::WindowText, warning ? WarningColour(this->palette())
                                                   : this->palette().color(QPalette::WindowText));
    run_->setPalette(palette);
    run_->update();
}

void TRunStatusBar::ShowRunResult(const fluvane::TResultRecord& record) {
    SetRun(RunSummaryText(record), record.gaveUp);
}

void TRunStatusBar::ShowRunError(const QString& message) {
    SetRun(QStringLiteral("Run ended with an error: ") + message, true);
}

void TRunStatusBar::ShowRunStopped(const QString& message) {
    SetRun(QStringLiteral("Run stopped: ") + message, true);
}

void TRunStatusBar::ShowRunStale(bool stale) {
    if (runText_.isEmpty() || stale == runStale_) return;
    runStale_ = stale;
    QString shown = runText_;
    if (stale) {
        // "Run ended with an error: …" becomes "Last run ended with an error: …",
        // "Entrance pressure …" becomes "Last run: entrance pressure …".
        if (shown.startsWith(QStringLiteral("Run "))) {
            shown = QStringLiteral("Last run ") + shown.mid(4);
        } else {
            shown[0] = shown[0].toLower();
            shown = QStringLiteral("Last run: ") + shown;
        }
    }
    run_->setText(shown);
    run_->setToolTip(stale ? shown + QStringLiteral("\nThe inputs have changed since.") : shown);
    run_->update();
}

void TRunStatusBar::ShowKeptFields(const QString& text) {
    keptFields_ = text;
    ShowNote();
}

void TRunStatusBar::ShowNotices(const QStringList& notices) {
    notices_ = notices;
    ShowNote();
}

QString TRunStatusBar::NoteText() const { return note_->text(); }

void TRunStatusBar::ShowNote() {
    QStringList parts;
    QStringList details;
    if (notices_.size() == 1) {
        parts.append(notices_.front());
        details.append(notices_.front());
    } else if (notices_.size() > 1) {
        parts.append(QStringLiteral("%1 notices").arg(notices_.size()));
        details += notices_;
    }
    if (!keptFields_.isEmpty()) {
        parts.append(keptFields_);
        details.append(keptFields_);
    }
    note_->setText(parts.join(QStringLiteral(" · ")));
    note_->setToolTip(details.join(u'\n'));
    note_->update();
}
