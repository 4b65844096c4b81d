/*
 * Draws the label's text elided at the right to fit the contents width, and reports one font line
 * plus margins as its height whatever the text.
 */
#include "ui/common/ElidingLabel.h"

#include <QPainter>
#include <QStyle>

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
    // Room for eight ellipsis characters lets the layout shrink the label far below its text's
    // width.
    return {fontMetrics().horizontalAdvance(u'…') * 8, LineHeight(*this)};
}

void TElidingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
