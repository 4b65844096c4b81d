#pragma once
// The name the program goes by in every message box caption: taken from the
// program file's name, so a renamed copy carries its new name.

#include <QString>

// Folder dropped, cut at the first ".", first character upper case and every
// later one lower case: "/usr/bin/fluvane" gives "Fluvane".
QString ApplicationTitle(const QString& programPath);
