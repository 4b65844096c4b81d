/*
 * Paints a panel whose background is filled from the palette and whose edge carries up to two
 * one-pixel bevels: the outer on the widget's rectangle and the inner one pixel inside it.
 */
#include "ui/common/BevelPanel.h"

#include <QPainter>

namespace {

void DrawBevel(QPainter& painter, const QRect& rect, TBevel bevel, const QPalette& palette) {
    // None draws nothing, so that ring shows the filled background.
    if (bevel == TBevel::None) return;
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    // Raised puts the light colour on the top and left edges and the shadow on the bottom and
    // right, and Lowered swaps them.
    const QColor topLeft = bevel == TBevel::Raised ? light : shadow;
    const QColor bottomRight = bevel == TBevel::Raised ? shadow : light;
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

}  // namespace

TBevelPanel::TBevelPanel(TBevel outer, TBevel inner, QWidget* parent)
    : QWidget(parent), outer_(outer), inner_(inner) {
    setAutoFillBackground(true);
}

void TBevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawBevel(painter, rect(), outer_, palette());
    DrawBevel(painter, rect().adjusted(1, 1, -1, -1), inner_, palette());
}
