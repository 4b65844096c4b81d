// Start-up: one main window, one hidden finish dialog, and the event loop until
// the main window closes. Result files named on the command line open in the
// result viewer beside it.

#include <QApplication>

#include "ApplicationTitle.h"
#include "DataFileDialog.h"
#include "FinishForm.h"
#include "MainFrame.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "PathChooser.h"
#include "QtRunMessages.h"
#include "StartOptions.h"

int main(int argc, char** argv) {
    if (AsksForTextOnly(argc, argv)) {
        QCoreApplication text(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(FLUVANE_VERSION));
        ResultFilesFromCommandLine(text);  // prints the text and ends the program
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(FLUVANE_VERSION));
    const QStringList resultFiles = ResultFilesFromCommandLine(app);
    // The window is laid out in fixed pixels; one style everywhere keeps the
    // controls' insides the size the layout counts on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    fluvane::RefreshDecimalSeparator();

    TQtRunMessages messages(ApplicationTitle(QCoreApplication::applicationFilePath()));
    TDataFileDialog dataFileDialog;
    TPathDialogs pathDialogs;
    TMainFrame Form1(messages, dataFileDialog, pathDialogs);
    TFinishForm FinishForm([&Form1] { Form1.Form().RefreshFileList(); });
    messages.SetFinishForm(&FinishForm);

    Form1.ShowCentred();
    if (!resultFiles.isEmpty()) Form1.OpenResultFiles(resultFiles);
    return app.exec();
}
