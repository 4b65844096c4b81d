#pragma once
// The result viewer: one result or several overlaid, with the summary on the
// left and the plots against the position across the die width on the right.
// Results come from files or from the last run; the viewer adds more files,
// and exports plots (PNG, SVG), the station table (CSV) and a PDF report.

#include <QMainWindow>
#include <array>
#include <vector>

#include "ui/common/SaveFile.h"
#include "ui/viewer/ResultPlots.h"
#include "ui/viewer/ShownResult.h"

class TPathChooser;
class TPlotPanel;
class QSplitter;
class TResultSummary;

namespace fluvane {
class TRunMessages;
}

class TResultViewer : public QMainWindow {
    Q_OBJECT

public:
    // Errors (a file that is not a result file, a file that cannot be
    // written) go to the error box of messages; files are chosen through paths.
    TResultViewer(fluvane::TRunMessages& messages, TPathChooser& paths, QWidget* parent = nullptr);

    const std::vector<TShownResult>& Results() const { return results_; }
    void ShowResults(std::vector<TShownResult> results);
    // The first result changes (the last run, when the viewer follows it); the
    // overlays stay.
    void ReplaceFirstResult(TShownResult result);
    // Reads each file and adds it; a file that is not a result file is
    // reported with the reader's message and left out. The number added.
    int AddResultFiles(const QStringList& paths);
    // The same for paths as the file system spells them.
    int AddResultFiles(const QList<QByteArray>& storedPaths);

    bool ExportCsv(std::size_t resultIndex, const QString& path);
    bool ExportReport(const QString& path);
    bool ExportPlotPng(TPlotKind kind, const QString& path);
    bool ExportPlotSvg(TPlotKind kind, const QString& path);

    TResultSummary* Summary() const { return summary_; }
    TPlotPanel* Plot(TPlotKind kind) const;

    // The menu commands, asking for files first.
    void AddResultClick();
    void ExportCsvClick();
    void ExportReportClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateMenus();
    QWidget* CreatePlots();
    void ShowAll();
    // Two columns of plots below the outflow deviation where the window is
    // wide enough beside the summary's table, else one column to scroll
    // through; the summary then gets the width its table needs.
    void FitToWidth();
    void ArrangePlots(int columns);
    void ResetZoom();
    void ExportPlotClick(TPlotPanel& panel, const QString& suffix);
    QString SuggestedPath(const QString& tail) const;
    // Tells of a written file in the status bar, or of a failure in the error box.
    bool TellWritten(const TWriteFailure& failure, const QString& path);

    fluvane::TRunMessages& messages_;
    TPathChooser& paths_;
    std::vector<TShownResult> results_;
    QSplitter* splitter_ = nullptr;
    TResultSummary* summary_ = nullptr;
    std::array<TPlotPanel*, kPlotKinds.size()> plots_{};
    class QGridLayout* plotGrid_ = nullptr;
    int plotColumns_ = 0;
    std::vector<QAction*> resultActions_;  // need at least one result
};

// "Results — <caption>".
QString ResultViewerTitle(const std::vector<TShownResult>& results);
