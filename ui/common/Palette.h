#pragma once
// Colours the window picks from the desktop's palette, so they read on light
// and dark themes alike.

#include <QColor>

class QPalette;

// A red that reads well on the palette's window colour.
QColor WarningColour(const QPalette& palette);
