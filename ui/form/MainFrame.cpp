/*
 * Puts TForm1 in a main window with menus and a TRunStatusBar, and takes over the form's two
 * callbacks so each run's outcome and each data file read are reported there. Edits to any
 * parameter field are compared with runInputs_, the texts saved when the last run ended, to mark
 * the shown result stale. Result viewers are built either from files, which are deleted again if
 * none load, or from the last run, which keeps one viewer that later runs update. Cases loaded
 * from elsewhere are written into the fields, and the result file name is renamed when the design
 * changed.
 */
#include "ui/form/MainFrame.h"

#include <QFile>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include "ui/common/EntryNumber.h"
#include "ui/common/FieldText.h"
#include "ui/browser/FileListBox.h"
#include "ui/browser/FileListItemPath.h"
#include "ui/form/FluidDialog.h"
#include "ui/common/Icons.h"
#include "ui/form/Form1.h"
#include "ui/form/FormCase.h"
#include "ui/form/ResultFileProposal.h"
#include "engine/ParameterNames.h"
#include "run/UnitNotices.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ResultFile.h"
#include "ui/viewer/ResultViewer.h"
#include "ui/form/RunStatusBar.h"

namespace {

// Loaded-case notes stay 15 seconds in the status bar.
constexpr int kLoadedNoteMs = 15000;

QString JoinedSymbols(const QStringList& parts) { return parts.join(QStringLiteral(", ")); }

}  // namespace

TMainFrame::TMainFrame(fluvane::TRunMessages& messages, TDataFileChooser& chooser, TPathChooser& paths)
    : messages_(messages), paths_(paths) {
    setObjectName(QStringLiteral("MainFrame"));
    setWindowTitle(QStringLiteral("Horizontal Slot Die"));
    setWindowIcon(WindowIcon());
    form_ = new TForm1(messages_, chooser);
    // As a window of its own the form had its background painted; inside the
    // frame it paints it itself, in its own palette's button face.
    form_->setAutoFillBackground(true);
    // The form's size from its own constructor is taken before it becomes the central widget, so
    // the frame can add the menu bar and status bar heights to it.
    const QSize clientSize = form_->size();
    setCentralWidget(form_);
    status_ = new TRunStatusBar(this);
    setStatusBar(status_);
    CreateMenus();
    ConnectForm();
    resize(clientSize.width(),
           clientSize.height() + menuBar()->sizeHint().height() + status_->sizeHint().height());
    form_->Edit1->setFocus();
}

void TMainFrame::ShowCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ShowCentredIn(screen->availableGeometry());
    else
        show();
}

void TMainFrame::ShowCentredIn(const QRect& available) {
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available));
    show();
    // The window's frame is known once it is shown.
    const QRect outer = frameGeometry(), inner = geometry();
    // The frame margins are each side's distance between the outer and inner rectangles, known
    // only after show().
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const QRect room = available.marginsRemoved(frame);
    // A window that fits the available area less its frame stays as centred.
    if (width() <= room.width() && height() <= room.height()) return;
    // The form's controls stand at fixed places: rather than squeeze them,
    // the form keeps its size and scrolls.
    if (!qobject_cast<QScrollArea*>(centralWidget())) {
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(takeCentralWidget());
        setCentralWidget(scroll);
    }
    // Wider by the scroll bar, where there is room, so only the height scrolls.
    const QSize wanted(width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent), height());
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted.boundedTo(room.size()), room));
}

void TMainFrame::ConnectForm() {
    form_->onRunEnded = [this](fluvane::RunOutcome outcome) { RunEnded(outcome); };
    form_->onDataValuesRead = [this](const fluvane::TDataValues& values) { DataValuesRead(values); };
    // A single click still only selects; a double-click opens the file as a result.
    connect(form_->FileListBox1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ShowFileDoubleClicked(item); });
    const auto fields = form_->EntryFields();
    for (int k = 0; k < fluvane::kParameterCount; ++k)
        connect(fields[k], &QLineEdit::textChanged, this, [this] { status_->ShowRunStale(InputTexts() != runInputs_); });
}

std::array<QString, fluvane::kParameterCount> TMainFrame::InputTexts() const {
    const auto fields = form_->EntryFields();
    std::array<QString, fluvane::kParameterCount> texts;
    for (int k = 0; k < fluvane::kParameterCount; ++k) texts[k] = fields[k]->text();
    return texts;
}

void TMainFrame::ShowFileDoubleClicked(const QListWidgetItem* item) {
    if (item) OpenResultFiles(QList<QByteArray>{FileListItemPath(*form_->FileListBox1, *item)});
}

void TMainFrame::RunEnded(fluvane::RunOutcome outcome) {
    // Saved for every outcome, errors included, so staleness is measured from the last attempt.
    runInputs_ = InputTexts();
    switch (outcome) {
    case fluvane::RunOutcome::Converged:
    case fluvane::RunOutcome::NotConverged: {
        // Only the two outcomes with a solution map to a SolveOutcome and build a result record.
        const auto solveOutcome = outcome == fluvane::RunOutcome::Converged ? fluvane::SolveOutcome::Converged
                                                                            : fluvane::SolveOutcome::NotConverged;
        lastRun_ = LastRunResult(
            fluvane::ResultRecordFromSolution(form_->AnalysisParameters, form_->FlowSolution, solveOutcome,
                                              form_->IterationHistory.sweepCount),
            QString::fromLocal8Bit(form_->AnalysisParameters.resultFileName));
        // The record is shown, the last-run actions become usable, and an open last-run viewer
        // gets the new result in place of its first one.
        status_->ShowRunResult(lastRun_->record);
        for (QAction* action : lastRunActions_) action->setEnabled(true);
        if (lastRunViewer_) lastRunViewer_->ReplaceFirstResult(*lastRun_);
        break;
    }
    case fluvane::RunOutcome::EndedByError:
        status_->ShowRunError(messages_.lastError);
        break;
    case fluvane::RunOutcome::ResultFileNotOpened:
        status_->ShowRunStopped(QString::fromUtf8(fluvane::kFileCannotOpenMessage));
        break;
    }
    // Notices are cleared once shown, so the next run starts with none.
    status_->ShowNotices(messages_.notices);
    messages_.notices.clear();
}

// Read Data File leaves the greyed fields alone; say so when the file wanted
// other values there, and where they are set instead.
void TMainFrame::DataValuesRead(const fluvane::TDataValues& values) {
    QStringList kept, wanted;
    const auto fields = form_->EntryFields();
    // Only the enabled fields took the file's values, and UnitNotices is told which ones did.
    std::array<bool, fluvane::kParameterCount> filled{};
    for (int k = 0; k < fluvane::kParameterCount; ++k) filled[k] = fields[k]->isEnabled();
    QStringList unitNotices;
    for (const std::string& notice : fluvane::UnitNotices(form_->dataLines, fluvane::ProgramDecimalSeparator(), filled)) {
        unitNotices.append(QString::fromStdString(notice));
    }
    status_->ShowNotices(unitNotices);
    for (int k = 0; k < fluvane::kParameterCount; ++k) {
        const QString fromFile = QString::fromLocal8Bit(values[k]);
        // Enabled fields already hold the file's text; greyed ones that match need no note.
        if (fields[k]->isEnabled() || fields[k]->text() == fromFile) continue;
        kept.append(QString::fromUtf8(fluvane::kParameterNames[k].symbol));
        wanted.append(fromFile);
    }
    // An empty text when every greyed field already matched the file.
    status_->ShowKeptFields(
        kept.isEmpty() ? QString()
                       : QStringLiteral("Read Data File kept %1 as shown (the file has %2); set them with Tools > "
                                        "Fluid and Shape Factors…")
                             .arg(JoinedSymbols(kept), JoinedSymbols(wanted)));
}

// A loaded case is another design: the next run writes a file named for it,
// not over the one named for the design before.
void TMainFrame::LoadInputs(const fluvane::TAnalysisParameters& parameters, const std::vector<int>& indices,
                            const QString& note) {
    const auto fields = form_->EntryFields();
    std::vector<std::pair<int, double>> changed;
    // A field counts as changed when its text is not a number or its value differs, so "1.0"
    // against 1 is unchanged.
    for (int k : indices) {
        const double value = parameters.*fluvane::kParameterFields[k];
        const TEntryNumber shown = ReadEntryNumber(fields[k]->text());
        if (!shown.IsNumber() || shown.value != value) changed.emplace_back(k, value);
        // Every listed field is rewritten at full precision, changed or not.
        FillField(*fields[k], FullPrecisionText(value));
    }
    QString told = note;
    const QString previousName = form_->Edit15->text();
    const QString proposedName = ProposedResultFileName(previousName, changed);
    // The name is replaced and the note extended only when some value changed and the proposal
    // differs from the current name.
    if (!changed.empty() && proposedName != previousName) {
        FillField(*form_->Edit15, proposedName);
        told += QStringLiteral(" Save File Name is now %1, so the next run keeps %2.").arg(proposedName, previousName);
    }
    status_->showMessage(told, kLoadedNoteMs);
}

TFormCase TMainFrame::ShownCase() const { return ReadFormCase(*form_); }

void TMainFrame::LoadCase(const fluvane::TAnalysisParameters& parameters, const QString& note) {
    // Every parameter index, 0 to kParameterCount - 1.
    std::vector<int> all(fluvane::kParameterCount);
    for (int k = 0; k < fluvane::kParameterCount; ++k) all[k] = k;
    LoadInputs(parameters, all, note);
}

std::array<QString, 4> TMainFrame::FluidTexts() const {
    const auto fields = form_->EntryFields();
    std::array<QString, 4> texts;
    // Row order follows kFluidFieldIndices: η0, γ0, n, λ, that is Edit10, Edit11, Edit12, Edit8.
    for (std::size_t row = 0; row < texts.size(); ++row) texts[row] = fields[kFluidFieldIndices[row]]->text();
    return texts;
}

void TMainFrame::SetFluidTexts(const std::array<QString, 4>& texts) {
    const auto fields = form_->EntryFields();
    for (std::size_t row = 0; row < texts.size(); ++row) FillField(*fields[kFluidFieldIndices[row]], texts[row]);
}

TResultViewer* TMainFrame::NewViewer() {
    auto* viewer = new TResultViewer(messages_, paths_, this);
    viewer->setWindowIcon(windowIcon());
    return viewer;
}

TResultViewer* TMainFrame::OpenResultFiles(const QStringList& paths) {
    QList<QByteArray> storedPaths;
    // Converted to the file system's spelling of names, the same form as paths taken from the file
    // list.
    for (const QString& path : paths) storedPaths.append(QFile::encodeName(path));
    return OpenResultFiles(storedPaths);
}

TResultViewer* TMainFrame::OpenResultFiles(const QList<QByteArray>& paths) {
    TResultViewer* viewer = NewViewer();
    // When no file loaded, the viewer is deleted and the caller gets nullptr.
    if (viewer->AddResultFiles(paths) == 0) {
        delete viewer;
        return nullptr;
    }
    viewer->show();
    return viewer;
}

TResultViewer* TMainFrame::LastRunViewer() const { return lastRunViewer_; }

// Nothing to show before a successful run; the viewer is made and filled only on the first call,
// and RunEnded keeps it current afterwards.
TResultViewer* TMainFrame::ShowLastRun() {
    if (!lastRun_) return nullptr;
    if (!lastRunViewer_) {
        lastRunViewer_ = NewViewer();
        lastRunViewer_->ShowResults({*lastRun_});
    }
    lastRunViewer_->show();
    lastRunViewer_->raise();
    lastRunViewer_->activateWindow();
    return lastRunViewer_;
}

// The viewers and the help belong to this window and end with it.
void TMainFrame::closeEvent(QCloseEvent* event) {
    // Only direct children that are windows of their own are closed; the form and the bars are not
    // windows.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow()) child->close();
    event->accept();
}
