// Start-up: one main window, one hidden finish dialog, and the event loop until
// the main window closes.

#include <QApplication>
#include <cstdio>
#include <new>

#include "ApplicationTitle.h"
#include "DataFileDialog.h"
#include "FinishForm.h"
#include "MainWindow.h"
#include "NumberText.h"
#include "ProcessGuards.h"
#include "QtRunMessages.h"

namespace {

int RunProgram(int argc, char** argv) {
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
