#pragma once
// Help > Help: the README's part for users, rendered, in a small window.

#include <QString>

class QWidget;

// README.md where it is installed (share/doc/fluvane beside bin/), else in
// the source tree the program was built from; empty when neither is there.
QString ReadmePath();

// Everything before the part for developers ("## Tests and benchmarks"); the
// whole text when that heading is missing.
QString ReadmeUserPart(const QString& markdown);

// A new window, owned by parent, showing the README's user part.
QWidget* NewHelpWindow(QWidget* parent);
