/*
 * The main window for a list of results: the summary on the left of a horizontal splitter, and a
 * scrollable grid of plot panels on the right. Each change to the list goes through ShowAll.
 * ShowAll retitles the window, refills the summary and every plot, refits the layout, and enables
 * the export actions only while a result is present. FitToWidth runs after ShowAll and on every
 * resize. It picks one or two plot columns from the room left beside the summary's table, then
 * splits the width. Exports ask the path chooser for a file and report through TellWritten.
 */
#include "ui/viewer/ResultViewer.h"

#include <QFile>
#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>

#include "run/CalculationRun.h"
#include "ui/charts/ChartExport.h"
#include "engine/ParameterNames.h"
#include "ui/common/EntryNumber.h"
#include "ui/common/PathChooser.h"
#include "ui/viewer/PlotPanel.h"
#include "ui/viewer/PlotView.h"
#include "textfiles/ResultFileReader.h"
#include "ui/viewer/ResultReport.h"
#include "ui/viewer/ResultSummary.h"
#include "ui/viewer/ResultText.h"
#include "ui/common/SaveFile.h"
#include "textfiles/StationCsv.h"

namespace {

const QSize kDefaultSize(1240, 900);
const QSize kPlotMinimumSize(320, 240);
// In one column the plots may be narrower: the summary's table comes first.
constexpr int kOneColumnPlotMinimumWidth = 260;
constexpr int kHeadlinePlotMinimumHeight = 280;

const QString kResultFileFilter = QStringLiteral("Result File (*.txt);;All Files (*)");

// The reader's sentence and the run's inputs, one a line, with the digits the
// file holds: "γ = 0.1", "Lend = 2.5 cm".
QString FailedRunText(const fluvane::EResultFileOfFailedRun& failedRun) {
    // The reader's message and a blank line come first, then one line per input.
    QStringList lines = {QString::fromStdString(failedRun.message()), QString()};
    for (int k = 0; k < fluvane::kParameterCount; ++k) {
        const fluvane::TParameterName& name = fluvane::kParameterNames[k];
        QString line = QString::fromUtf8(name.symbol) + QStringLiteral(" = ") + FullPrecisionText(failedRun.Inputs()[k]);
        // Inputs whose unit is "-" are written without a unit.
        if (QString::fromUtf8(name.unit) != u"-") line += u' ' + QString::fromUtf8(name.unit);
        lines.append(line);
    }
    return lines.join(u'\n');
}

}  // namespace

QString ResultViewerTitle(const std::vector<TShownResult>& results) {
    return QStringLiteral("Results — ") + ResultsCaption(results);
}

TResultViewer::TResultViewer(fluvane::TRunMessages& messages, TPathChooser& paths, QWidget* parent)
    : QMainWindow(parent, Qt::Window), messages_(messages), paths_(paths) {
    setObjectName(QStringLiteral("ResultViewer"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    summary_ = new TResultSummary(this);
    summary_->setMinimumWidth(280);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->addWidget(summary_);
    splitter_->addWidget(CreatePlots());
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setChildrenCollapsible(false);
    setCentralWidget(splitter_);
    CreateMenus();
    // QMainWindow creates the status bar on its first call, so it exists before any export reports
    // to it.
    statusBar();

    // boundedTo keeps the smaller of each dimension. Example: an available area of 1366×768 scales
    // to about 1298×730, so the window opens at 1240×730.
    QSize size = kDefaultSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    // The menus and plots must already exist here, because ShowAll enables resultActions_ and
    // fills plots_. With no results, the title ends in the empty caption and the exports are
    // disabled.
    ShowAll();
}

QWidget* TResultViewer::CreatePlots() {
    auto* plots = new QWidget;
    plotGrid_ = new QGridLayout(plots);
    plotGrid_->setContentsMargins(4, 4, 4, 4);
    for (std::size_t p = 0; p < kPlotKinds.size(); ++p) {
        auto* panel = new TPlotPanel(kPlotKinds[p], plots);
        panel->View()->setMinimumSize(kPlotMinimumSize);
        panel->onExportPng = [this](TPlotPanel& shown) { ExportPlotClick(shown, QStringLiteral("png")); };
        panel->onExportSvg = [this](TPlotPanel& shown) { ExportPlotClick(shown, QStringLiteral("svg")); };
        plots_[p] = panel;
    }
    plots_[0]->View()->setMinimumHeight(kHeadlinePlotMinimumHeight);
    // plotColumns_ starts at 0, so this first call always lays the grid out.
    ArrangePlots(2);
    auto* scroll = new QScrollArea;
    scroll->setWidget(plots);
    // The plots widget fills the scroll area's width; scrolling appears only below its minimum
    // size.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

// The outflow deviation is the headline: the whole first row, and taller.
void TResultViewer::ArrangePlots(int columns) {
    // A real change removes every panel from the grid and places each again.
    if (columns == plotColumns_) return;
    plotColumns_ = columns;
    for (TPlotPanel* panel : plots_) {
        plotGrid_->removeWidget(panel);
        panel->View()->setMinimumWidth(columns == 2 ? kPlotMinimumSize.width() : kOneColumnPlotMinimumWidth);
    }
    // The grid's row count does not shrink. Rows left from an earlier one-column layout would keep
    // their stretch, so every row is reset before the new rows are set.
    for (int row = 0; row < plotGrid_->rowCount(); ++row) plotGrid_->setRowStretch(row, 0);
    plotGrid_->addWidget(plots_[0], 0, 0, 1, columns);
    plotGrid_->setRowStretch(0, 5);
    for (std::size_t p = 1; p < plots_.size(); ++p) {
        // Example with two columns: panel 1 goes to row 1 column 0, panel 2 to row 1 column 1,
        // panel 3 to row 2 column 0. With one column, panel p goes to row p.
        const int row = 1 + int(p - 1) / columns;
        plotGrid_->addWidget(plots_[p], row, int(p - 1) % columns);
        plotGrid_->setRowStretch(row, 4);
    }
}

void TResultViewer::FitToWidth() {
    const int tableWidth = summary_->WholeTableWidth();
    // Two columns need 2 × 320 + 40 = 680 pixels beside the table. Example: a 1240-pixel window
    // and a 500-pixel table leave 740, so two columns are used.
    const int twoColumnsWidth = 2 * kPlotMinimumSize.width() + 40;
    ArrangePlots(width() - tableWidth >= twoColumnsWidth ? 2 : 1);
    // The summary as wide as its table, as long as the plots keep their room
    // (their own, and that of the scroll bar beside them).
    const int plotsWidth = plotGrid_->minimumSize().width() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + splitter_->handleWidth();
    // The table width is capped by what the plots leave, but the summary never goes below its
    // minimum of 280. Example: window 1000, table 600, plots 700 gives min(600, 300) = 300, then
    // max(280, 300) = 300.
    const int summaryWidth =
        std::max(summary_->minimumWidth(), std::min(tableWidth, width() - plotsWidth));
    splitter_->setSizes({summaryWidth, width() - summaryWidth});
}

void TResultViewer::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FitToWidth();
}

void TResultViewer::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    QAction* add = file->addAction(QStringLiteral("&Add Result…"), this, &TResultViewer::AddResultClick);
    add->setObjectName(QStringLiteral("actionAddResult"));
    add->setShortcut(QKeySequence::Open);
    file->addSeparator();
    QAction* csv = file->addAction(QStringLiteral("Export &CSV…"), this, &TResultViewer::ExportCsvClick);
    csv->setObjectName(QStringLiteral("actionExportCsv"));
    QAction* report =
        file->addAction(QStringLiteral("Export &Report (PDF)…"), this, &TResultViewer::ExportReportClick);
    report->setObjectName(QStringLiteral("actionExportReport"));
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Close"), this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
    // Only these two actions follow the result count in ShowAll; Add and Close stay enabled.
    resultActions_ = {csv, report};

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    QAction* reset = view->addAction(QStringLiteral("&Reset Zoom"), this, &TResultViewer::ResetZoom);
    reset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
}

// The enum value is used as an index into plots_, which CreatePlots filled in kPlotKinds order.
// This only works while kPlotKinds[i] is the kind whose value is i.
TPlotPanel* TResultViewer::Plot(TPlotKind kind) const { return plots_[static_cast<std::size_t>(kind)]; }

void TResultViewer::ShowResults(std::vector<TShownResult> results) {
    results_ = std::move(results);
    ShowAll();
}

void TResultViewer::ReplaceFirstResult(TShownResult result) {
    // With an empty list, the result becomes the only one.
    if (results_.empty())
        results_.push_back(std::move(result));
    else
        results_.front() = std::move(result);
    ShowAll();
}

int TResultViewer::AddResultFiles(const QStringList& paths) {
    QList<QByteArray> storedPaths;
    // Each path is converted to the file system's 8-bit spelling; ReadShownResult turns it back
    // with fromLocal8Bit.
    for (const QString& path : paths) storedPaths.append(QFile::encodeName(path));
    return AddResultFiles(storedPaths);
}

int TResultViewer::AddResultFiles(const QList<QByteArray>& storedPaths) {
    int added = 0;
    for (const QByteArray& path : storedPaths) {
        // A file that fails is reported and skipped, and the remaining paths are still read.
        try {
            results_.push_back(ReadShownResult(path));
            ++added;
        } catch (const fluvane::EResultFileOfFailedRun& failedRun) {
            messages_.ShowErrorMessage(FailedRunText(failedRun).toStdString());
        } catch (const fluvane::EFluvaneError& error) {
            messages_.ShowErrorMessage(error.message());
        }
    }
    // Nothing is redrawn when no file was added.
    if (added > 0) ShowAll();
    return added;
}

void TResultViewer::ShowAll() {
    setWindowTitle(ResultViewerTitle(results_));
    summary_->ShowResults(results_);
    // This follows the summary refill, because the table width depends on the new columns.
    FitToWidth();
    for (TPlotPanel* panel : plots_) panel->ShowResults(results_);
    for (QAction* action : resultActions_) action->setEnabled(!results_.empty());
}

void TResultViewer::ResetZoom() {
    for (TPlotPanel* panel : plots_) panel->View()->ResetZoom();
}

bool TResultViewer::ExportCsv(std::size_t resultIndex, const QString& path) {
    // at() throws std::out_of_range for an index past the list.
    return TellWritten(WriteFileBytes(path, fluvane::StationCsv(results_.at(resultIndex).record)), path);
}

bool TResultViewer::ExportReport(const QString& path) { return TellWritten(WriteResultReport(path, results_), path); }

bool TResultViewer::ExportPlotPng(TPlotKind kind, const QString& path) {
    return TellWritten(SaveChartPng(Plot(kind)->Chart(), path), path);
}

bool TResultViewer::ExportPlotSvg(TPlotKind kind, const QString& path) {
    return TellWritten(SaveChartSvg(Plot(kind)->Chart(), path), path);
}

bool TResultViewer::TellWritten(const TWriteFailure& failure, const QString& path) {
    return ::TellWritten(failure, path, *statusBar(), messages_);
}

QString TResultViewer::SuggestedPath(const QString& tail) const {
    // Example: a first result with stem "a" and tail "-report.pdf" suggests "a-report.pdf" in the
    // current directory.
    const QString stem = results_.empty() ? QStringLiteral("results") : results_.front().fileStem;
    return QDir::current().filePath(stem + tail);
}

void TResultViewer::AddResultClick() {
    AddResultFiles(paths_.ChooseFilesToOpen(this, QStringLiteral("Add Result"), QDir::currentPath(),
                                            kResultFileFilter));
}

void TResultViewer::ExportCsvClick() {
    if (results_.empty()) return;
    // A single result is exported without asking which one.
    std::size_t index = 0;
    if (results_.size() > 1) {
        // Numbered, so two files of the same name in different folders stay apart.
        QStringList items;
        for (const TShownResult& result : results_)
            items.append(QStringLiteral("%1. %2").arg(items.size() + 1).arg(result.name));
        bool chosen = false;
        // The list is not editable and starts at the first item. Cancel leaves chosen false.
        const QString item = QInputDialog::getItem(this, QStringLiteral("Export CSV"),
                                                   QStringLiteral("Station table of:"), items, 0, false, &chosen);
        if (!chosen) return;
        // The numbers keep the items distinct, so the position found is that of the chosen result.
        index = std::size_t(items.indexOf(item));
    }
    const QString stem = results_[index].fileStem;
    const std::optional<QString> path =
        paths_.ChooseFileToSave(this, QStringLiteral("Export CSV"), QDir::current().filePath(stem + ".csv"),
                                QStringLiteral("CSV File (*.csv)"));
    if (path) ExportCsv(index, *path);
}

void TResultViewer::ExportReportClick() {
    const std::optional<QString> path = paths_.ChooseFileToSave(
        this, QStringLiteral("Export Report (PDF)"), SuggestedPath(QStringLiteral("-report.pdf")),
        QStringLiteral("PDF File (*.pdf)"));
    if (path) ExportReport(*path);
}

void TResultViewer::ExportPlotClick(TPlotPanel& panel, const QString& suffix) {
    const std::optional<QString> path = paths_.ChooseFileToSave(
        this, QStringLiteral("Save Plot"), SuggestedPath(u'-' + PlotFileStem(panel.Kind()) + u'.' + suffix),
        suffix == QLatin1String("png") ? QStringLiteral("PNG Picture (*.png)")
                                       : QStringLiteral("SVG Drawing (*.svg)"));
    if (!path) return;
    // Any suffix other than "png" is saved as SVG.
    if (suffix == QLatin1String("png"))
        ExportPlotPng(panel.Kind(), *path);
    else
        ExportPlotSvg(panel.Kind(), *path);
}
