#pragma once
// The program's two message boxes, both modal with one OK button and the
// application title as caption: the plain one without an icon, the error box
// with the error icon.

#include <QString>

void ShowMessageBox(const QString& caption, const QString& text);
void ShowErrorBox(const QString& caption, const QString& text);
