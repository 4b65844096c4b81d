#include "ui/form/RunStatusBar.h"

#include <QPainter>
#include <QStyle>

#include "ui/viewer/ResultSummary.h"
#include "ui/viewer/ResultText.h"

TElidingLabel::TElidingLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

namespace {

int LineHeight(const QLabel& label) {
    const QMargins margins = label.contentsMargins();
    return label.fontMetrics().height() + margins.top() + margins.bottom() + 2;
}

}  // namespace

QSize TElidingLabel::sizeHint() const { return {QLabel::sizeHint().width(), LineHeight(*this)}; }

QSize TElidingLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(u'…') * 8, LineHeight(*this)};
}

void TElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

TRunStatusBar::TRunStatusBar(QWidget* parent)
    : QStatusBar(parent), note_(new TElidingLabel(this)), run_(new TElidingLabel(this)) {
    setObjectName(QStringLiteral("statusBar"));
    note_->setObjectName(QStringLiteral("noteLabel"));
    run_->setObjectName(QStringLiteral("runLabel"));
    setSizeGripEnabled(false);
    addWidget(note_, 1);
    addPermanentWidget(run_);
    run_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TRunStatusBar::SetRun(const QString& text, bool warning) {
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
