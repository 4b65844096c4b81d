/*
 * Paints an etched frame whose top runs through the middle of the caption's line, blanks a strip
 * of it at the left, and draws the caption there in its own colour. On a dark window that colour
 * is first lightened by ReadableTone.
 */
#include "ui/common/CaptionedGroupBox.h"

#include <QPainter>

#include "ui/common/Palette.h"

namespace {

constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

TCaptionedGroupBox::TCaptionedGroupBox(const QString& caption, const QColor& captionColor,
                                       QWidget* parent)
    : QWidget(parent), caption_(caption), captionColor_(captionColor) {}

QColor TCaptionedGroupBox::ShownCaptionColor() const {
    return ReadableTone(captionColor_, palette().color(QPalette::Window));
}

void TCaptionedGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the font height puts the frame's top line level with the middle of the caption.
    const int frameTop = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, frameTop, -1, -1);

    // An etched frame: a shadow line with a light line just below and right of it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);

    const int captionWidth = metrics.horizontalAdvance(caption_) + 2 * kCaptionPadding;
    const QRect captionRect(kCaptionLeft, 0, captionWidth, metrics.height());
    // Filling with the window colour erases the frame lines behind the caption, with
    // kCaptionPadding to spare on each side of the text.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(ShownCaptionColor());
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption_);
}
