// The menus of the main window and what their commands do.

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>

#include "ui/form/AboutBox.h"
#include "textfiles/DataFileText.h"
#include "ui/studies/DesignStudyDialog.h"
#include "ui/form/FluidDialog.h"
#include "ui/form/HelpWindow.h"
#include "ui/form/MainFrame.h"
#include "ui/form/Form1.h"
#include "ui/studies/OptimiseDialog.h"
#include "ui/common/PathChooser.h"
#include "ui/viewer/ResultReport.h"
#include "ui/viewer/ResultViewer.h"
#include "ui/form/RunStatusBar.h"
#include "ui/common/SaveFile.h"
#include "textfiles/StationCsv.h"
#include "ui/studies/UniformFlowDialog.h"

namespace {

// The object name lets the action be found with findChild. With the default empty shortcut, the
// action has no key.
QAction* AddAction(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

// No top-level mnemonic may take Alt+C: it belongs to the form's Close button.
void TMainFrame::CreateMenus() {
    // The menus appear in the bar in the order of these addMenu calls: File, View, Tools, Help.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(AddAction(file, "actionOpenResult", QStringLiteral("&Open Result…"), QKeySequence::Open),
            &QAction::triggered, this, &TMainFrame::OpenResultClick);
    connect(AddAction(file, "actionSaveInputsAs", QStringLiteral("&Save Inputs As…")), &QAction::triggered, this,
            &TMainFrame::SaveInputsClick);
    file->addSeparator();
    // csv and report are kept because they join lastRunActions_ at the end.
    QAction* csv = AddAction(file, "actionExportCsv", QStringLiteral("Export &CSV…"));
    connect(csv, &QAction::triggered, this, &TMainFrame::ExportCsvClick);
    QAction* report = AddAction(file, "actionExportReport", QStringLiteral("Export &Report (PDF)…"));
    connect(report, &QAction::triggered, this, &TMainFrame::ExportReportClick);
    file->addSeparator();
    // Quit goes through QWidget::close, so closeEvent runs just as it does for the title bar's
    // close button.
    connect(AddAction(file, "actionQuit", QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* results = AddAction(view, "actionResults", QStringLiteral("&Results"), QKeySequence(Qt::CTRL | Qt::Key_R));
    // The viewer ShowLastRun returns is not needed here.
    connect(results, &QAction::triggered, this, [this] { ShowLastRun(); });

    // toolsMenu_ must be set before the AddToolsAction calls below, which add to it. Later callers
    // of AddToolsAction append after these four commands.
    toolsMenu_ = menuBar()->addMenu(QStringLiteral("&Tools"));
    // AddToolsAction names no action, so the name is set on the action it returns.
    AddToolsAction(QStringLiteral("&Fluid and Shape Factors…"), [this] { FluidClick(); })
        ->setObjectName(QStringLiteral("actionFluidFactors"));
    toolsMenu_->addSeparator();
    AddToolsAction(QStringLiteral("&Design Study…"), [this] { DesignStudyClick(); })
        ->setObjectName(QStringLiteral("actionDesignStudy"));
    AddToolsAction(QStringLiteral("&Optimise…"), [this] { OptimiseClick(); })
        ->setObjectName(QStringLiteral("actionOptimise"));
    AddToolsAction(QStringLiteral("&Uniform-Flow Design"), [this] { UniformFlowDesignClick(); })
        ->setObjectName(QStringLiteral("actionUniformFlowDesign"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(AddAction(help, "actionHelp", QStringLiteral("&Help"), QKeySequence::HelpContents), &QAction::triggered,
            this, &TMainFrame::HelpClick);
    connect(AddAction(help, "actionAbout", QStringLiteral("&About Fluvane")), &QAction::triggered, this,
            &TMainFrame::AboutClick);

    // These three commands need the results of a run and start greyed.
    lastRunActions_ = {csv, report, results};
    for (QAction* action : lastRunActions_) action->setEnabled(false);
}

// CreateMenus must have made toolsMenu_ first. The handler is moved into the connected lambda, so
// it lives as long as the action's connection.
QAction* TMainFrame::AddToolsAction(const QString& text, std::function<void()> handler) {
    QAction* action = toolsMenu_->addAction(text);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

// Every write reports its ending through TellWritten, on this window's status bar and to the
// message tap, and returns what TellWritten returns.
bool TMainFrame::Saved(const TWriteFailure& failure, const QString& path) {
    return TellWritten(failure, path, *statusBar(), messages_);
}

// The texts as typed, in the system's encoding, as Read Data File reads them.
bool TMainFrame::SaveInputs(const QString& path) {
    fluvane::TDataValues texts;
    const auto fields = form_->EntryFields();
    // Field k fills value k, so the file keeps the fields' index order.
    for (int k = 0; k < fluvane::kParameterCount; ++k) texts[k] = fields[k]->text().toLocal8Bit().toStdString();
    return Saved(WriteFileBytes(path, fluvane::DataFileText(texts)), path);
}

bool TMainFrame::ExportLastRunCsv(const QString& path) {
    // Without a last run, nothing is written, nothing is shown and the result is false.
    return lastRun_ && Saved(WriteFileBytes(path, fluvane::StationCsv(lastRun_->record)), path);
}

bool TMainFrame::ExportLastRunReport(const QString& path) {
    // The report is written from a list holding the one last run.
    return lastRun_ && Saved(WriteResultReport(path, {*lastRun_}), path);
}

void TMainFrame::OpenResultClick() {
    // The dialog starts in the current directory. An empty list means it was cancelled, so nothing
    // opens.
    const QStringList paths = paths_.ChooseFilesToOpen(this, QStringLiteral("Open Result"), QDir::currentPath(),
                                                       QStringLiteral("Result File (*.txt);;All Files (*)"));
    if (!paths.isEmpty()) OpenResultFiles(paths);
}

void TMainFrame::SaveInputsClick() {
    const std::optional<QString> path =
        paths_.ChooseFileToSave(this, QStringLiteral("Save Inputs As"), QDir::current().filePath("Inputs.txt"),
                                QStringLiteral("Text File (*.txt)"));
    // An empty optional is a cancel, and nothing is written.
    if (path) SaveInputs(*path);
}

void TMainFrame::ExportCsvClick() {
    // There is no dialog at all without a last run. For a fileStem of "case1" the proposed name is
    // "case1.csv" in the current directory.
    if (!lastRun_) return;
    const std::optional<QString> path = paths_.ChooseFileToSave(
        this, QStringLiteral("Export CSV"), QDir::current().filePath(lastRun_->fileStem + QStringLiteral(".csv")),
        QStringLiteral("CSV File (*.csv)"));
    if (path) ExportLastRunCsv(*path);
}

void TMainFrame::ExportReportClick() {
    if (!lastRun_) return;
    // For a fileStem of "case1" the proposed name is "case1-report.pdf".
    const std::optional<QString> path = paths_.ChooseFileToSave(
        this, QStringLiteral("Export Report (PDF)"),
        QDir::current().filePath(lastRun_->fileStem + QStringLiteral("-report.pdf")),
        QStringLiteral("PDF File (*.pdf)"));
    if (path) ExportLastRunReport(*path);
}

void TMainFrame::FluidClick() {
    // The dialog is modal and lives on the stack. The form's texts change only on Accepted, so
    // Cancel leaves them as they were.
    TFluidDialog dialog(this);
    dialog.SetTexts(FluidTexts());
    if (dialog.exec() == QDialog::Accepted) SetFluidTexts(dialog.Texts());
}

namespace {

// A study dialog stays with the window once made, with its ranges and results;
// it reads the form again each time it is called up.
template <typename Dialog>
Dialog* ShowStudyDialog(TMainFrame& frame) {
    // Only the window's direct children are searched, so a dialog made by an earlier call is found
    // and reused. The first call makes it with the window as its parent.
    auto* dialog = frame.findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!dialog) dialog = new Dialog(frame, &frame);
    // The form is read before showing, so a dialog that is reused studies the case the form shows
    // now.
    dialog->ReadForm();
    // show, raise and activateWindow together bring an open dialog that lies behind the window
    // back to the front.
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return dialog;
}

}  // namespace

void TMainFrame::DesignStudyClick() { ShowStudyDialog<TDesignStudyDialog>(*this); }

void TMainFrame::OptimiseClick() { ShowStudyDialog<TOptimiseDialog>(*this); }

void TMainFrame::UniformFlowDesignClick() {
    // Unlike the study dialogs, this one is modal and made anew at each call, so it keeps nothing
    // between calls.
    TUniformFlowDialog dialog(*this, this);
    dialog.exec();
}

void TMainFrame::AboutClick() { ShowAboutBox(this); }

void TMainFrame::HelpClick() {
    // helpWindow_ is a QPointer and becomes null once the help window is destroyed. Only then is a
    // new one made; otherwise the same window is brought forward.
    if (!helpWindow_) helpWindow_ = NewHelpWindow(this);
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}
