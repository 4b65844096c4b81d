#pragma once
// The command line of the window program: fluvane [FILE...]. Without FILE the
// window starts as it always has; each FILE, a result file, is opened in the
// result viewer as well (several as overlays). --help and --version answer
// and end the program.

#include <QStringList>

class QCoreApplication;

QStringList ResultFilesFromCommandLine(const QCoreApplication& application);

// Whether the command line asks only for the help or the version, which are
// answered without a display.
bool AsksForTextOnly(int argc, char** argv);
