#pragma once
// Study dialogs that fit the screen: their content scrolls inside the dialog
// when the screen is smaller than it (a laptop at 200 % shows 800 × 600), and
// they open at their preferred size only where the screen has room for it.

#include <QSize>

class QDialog;
class QVBoxLayout;
class QWidget;

// A scroll area filling the dialog, and the layout of the content it scrolls:
// the dialog then asks only for a little room of its own.
QVBoxLayout* ScrollingContentLayout(QDialog* dialog);

// The preferred size, limited to the available part of the window's screen
// less room for the window's frame and title.
void ResizeWithinScreen(QWidget* window, QSize preferred);
