// Start-up: one main window, one hidden finish dialog, and the event loop until
// the main window closes.

#include <QApplication>

#include "ApplicationTitle.h"
#include "DataFileDialog.h"
#include "FinishForm.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "QtRunMessages.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window is laid out in fixed pixels; one style everywhere keeps the
    // controls' insides the size the layout counts on.
    QApplication::setStyle(QStringLiteral("Fusion"));
    fluvane::RefreshDecimalSeparator();

    TQtRunMessages messages(ApplicationTitle(QCoreApplication::applicationFilePath()));
    TDataFileDialog dataFileDialog;
    TForm1 Form1(messages, dataFileDialog);
    TFinishForm FinishForm([&Form1] { Form1.RefreshFileList(); });
    messages.SetFinishForm(&FinishForm);

    Form1.ShowCentred();
    return app.exec();
}
