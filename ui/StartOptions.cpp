/*
 * Parses the window program's command line with Qt's parser and returns the FILE arguments as
 * decoded text.
 */
#include "StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

QStringList ResultFilesFromCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fluvane: the flow across the width of an end-fed slot die.\n\n"
        "Without FILE the main window opens as usual. Each FILE is a result file\n"
        "written by Fluvane or fluvane-cli; the result viewer opens on it beside the\n"
        "main window (several files are overlaid in one viewer to compare designs)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A result file to show in the result viewer."),
                                 QStringLiteral("[FILE...]"));
    // For --help, --version or an unknown option, process prints its text and ends the program, so
    // it never returns.
    parser.process(application);
    return parser.positionalArguments();
}
