// Start-up: one main window, one hidden finish dialog, and the event loop until
// the main window closes. Result files named on the command line open in the
// result viewer beside it.

#include <QApplication>
#include <cstdio>
#include <new>

#include "ui/app/ApplicationTitle.h"
#include "ui/app/ColourScheme.h"
#include "ui/form/DataFileDialog.h"
#include "ui/form/FinishForm.h"
#include "ui/form/MainFrame.h"
#include "ui/form/Form1.h"
#include "textfiles/DecimalSeparator.h"
#include "run/ProcessGuards.h"
#include "ui/common/PathChooser.h"
#include "ui/form/QtRunMessages.h"
#include "ui/app/StartOptions.h"

namespace {

int RunProgram(int argc, char** argv) {
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication text(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(FLUVANE_VERSION));
        ResultFilesFromCommandLine(text, argc, argv);  // prints the text and ends the program
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(FLUVANE_VERSION));
    const QByteArrayList resultFiles = ResultFilesFromCommandLine(app, argc, argv);
    // The window is laid out in fixed pixels; one style everywhere keeps the
    // controls' insides the size the layout counts on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    ApplyColourSchemeFromEnvironment();
    fluvane::RefreshDecimalSeparator();

    TQtRunMessages messages(ApplicationTitle(QCoreApplication::applicationFilePath()));
    TDataFileDialog dataFileDialog;
    TPathDialogs pathDialogs;
    TMainFrame mainFrame(messages, dataFileDialog, pathDialogs);
    TFinishForm FinishForm([&mainFrame] { mainFrame.Form().RefreshFileList(); });
    messages.SetFinishForm(&FinishForm);

    mainFrame.ShowCentred();
    if (!resultFiles.isEmpty()) mainFrame.OpenResultFiles(resultFiles);
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    fluvane::IgnoreWriteFailureSignals();
    try {
        return RunProgram(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs(fluvane::kOutOfMemoryMessage, stderr);
        std::fputc('\n', stderr);
        return 1;
    }
}
