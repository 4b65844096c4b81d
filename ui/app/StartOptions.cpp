/*
 * Reads the window program's command line in two passes. Qt's parser answers help, version and
 * unknown options, and the file names are then taken again from the raw argv bytes.
 * AsksForTextOnly lets the caller answer help and version without opening a display.
 */
#include "ui/app/StartOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <string_view>

QByteArrayList FileArguments(int argc, char** argv) {
    QByteArrayList files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // Only the first "--" ends the options; a later one is kept as a name. For "-x a -- -b --"
        // the files are "a", "-b" and "--".
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !argument.startsWith('-') || argument == "-") files.append(argument);
    }
    return files;
}

QByteArrayList ResultFilesFromCommandLine(const QCoreApplication& application, int argc, char** argv) {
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
    // process ends the program for help, version or an unknown option, so reaching the next line
    // means the options were acceptable.
    parser.process(application);
    // The parser has the arguments decoded, and a byte that is not UTF-8
    // decoded cannot be had back.
    return FileArguments(argc, argv);
}

// Only exact spellings count, and scanning stops at "--", so "x -- --help" asks for the window.
bool AsksForTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (argument == option) return true;
    }
    return false;
}
