#pragma once
// Colours the window picks from the desktop's palette, so they read on light
// and dark themes alike.

#include <QColor>
#include <QPalette>

class QWidget;

// A red that reads well on the palette's window colour.
QColor WarningColour(const QPalette& palette);

// A text colour the window specifies (the blue group captions, the red Read
// Data File, the finish dialog's lines) as it is shown on background: the
// colour itself on a light background; on a dark one the darkest tone of the
// same hue, lighter than it, that stands out by a contrast of at least 4.5 : 1
// (relative luminances as the web accessibility guidelines define them).
QColor ReadableTone(const QColor& specified, const QColor& background);

// Gives the widget's text role the readable tone of colour on the widget's
// background, for the active and inactive window (disabled widgets keep the
// palette's grey), and chooses again whenever the palette changes. Called
// again, it changes the colour.
void UseReadableTone(QWidget* widget, QPalette::ColorRole textRole, const QColor& colour);
