#pragma once
// The window's labels and fields are drawn in black, made for the light
// desktops it was laid out on. On a dark desktop palette (a background darker
// than the palette's text) black would all but vanish, so there the palette's
// own text colour is used instead.

#include <QPalette>

class QWidget;

// Gives the widget's text role black, or the palette's colour on a dark palette,
// and chooses again whenever the application palette changes. Disabled
// widgets keep the palette's greyed text.
void UseBlackTextWhileReadable(QWidget* widget, QPalette::ColorRole textRole);
