#include "ui/common/Palette.h"

#include <QPalette>

QColor WarningColour(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? QColor(255, 110, 110) : QColor(192, 0, 0);
}
