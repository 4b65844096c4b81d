#pragma once
// The command line of the window program: fluvane [FILE...]. Without FILE the
// window starts as it always has; each FILE, a result file, is opened in the
// result viewer as well (several as overlays). --help and --version answer
// and end the program.

#include <QByteArrayList>

class QCoreApplication;

// Answers --help and --version (and refuses unknown options), ending the
// program; otherwise the FILE arguments as the file system spells them: the
// bytes of argv, so that a name that is not valid in the locale's encoding
// still names its file. argc and argv are those the application left after
// taking its own options.
QByteArrayList ResultFilesFromCommandLine(const QCoreApplication& application, int argc, char** argv);

// The arguments after the program's name that are not options: everything
// after "--", and before it whatever does not start with "-" ("-" alone is a
// name).
QByteArrayList FileArguments(int argc, char** argv);

// Whether the command line asks only for the help or the version, which are
// answered without a display.
bool AsksForTextOnly(int argc, char** argv);
