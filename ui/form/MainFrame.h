#pragma once
// The program's window: the form, unchanged, with a menu bar above it and a
// status bar below. The menus add what the form does not do: opening and
// comparing results, saving the inputs, exports, the greyed fluid and shape
// factors, help. The status bar tells how the last run ended.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "run/CalculationRun.h"
#include "textfiles/DataFile.h"
#include "ui/common/SaveFile.h"
#include "ui/form/RunMessagesTap.h"
#include "ui/studies/StudyHost.h"
#include "ui/viewer/ShownResult.h"

class QMenu;
class TDataFileChooser;
class TForm1;
class TPathChooser;
class TResultViewer;
class TRunStatusBar;

class TMainFrame : public QMainWindow, public TStudyHost {
public:
    // As for the form: messages and chooser outlive the window; files for the
    // menus are asked for through paths.
    TMainFrame(fluvane::TRunMessages& messages, TDataFileChooser& chooser, TPathChooser& paths);

    TForm1& Form() const { return *form_; }
    // The case the form shows, for the study dialogs.
    TFormCase ShownCase() const override;
    TRunStatusBar* RunStatus() const { return status_; }

    // Shows the window centred on the screen, the form's client area as before.
    void ShowCentred();
    // The same within the given part of a screen; where the window does not
    // fit, it takes that part and the form, kept at its size, scrolls inside it.
    void ShowCentredIn(const QRect& available);

    // A command of the Tools menu, after those already there.
    QAction* AddToolsAction(const QString& text, std::function<void()> handler);

    // The results of the last run that reached them, if any.
    const std::optional<TShownResult>& LastRun() const { return lastRun_; }

    // What the commands do once the files are known.
    // A new viewer on the files; nothing when none is a result file (each
    // refusal is shown in the error box).
    TResultViewer* OpenResultFiles(const QStringList& paths);
    TResultViewer* OpenResultFiles(const QList<QByteArray>& storedPaths);
    // The viewer that shows the last run and follows every new one.
    TResultViewer* ShowLastRun();
    TResultViewer* LastRunViewer() const;
    bool SaveInputs(const QString& path);
    bool ExportLastRunCsv(const QString& path);
    bool ExportLastRunReport(const QString& path);
    // Writes the case's inputs at the given indices into their fields, greyed
    // ones included, as full-precision texts, and shows note in the status bar.
    void LoadInputs(const fluvane::TAnalysisParameters& parameters, const std::vector<int>& indices,
                    const QString& note) override;
    // All fourteen of them.
    void LoadCase(const fluvane::TAnalysisParameters& parameters, const QString& note) override;
    // η0, γ0, n, λ in the order of the fluid dialog.
    std::array<QString, 4> FluidTexts() const;
    void SetFluidTexts(const std::array<QString, 4>& texts);

    // The menu commands, asking for files first.
    void OpenResultClick();
    void SaveInputsClick();
    void ExportCsvClick();
    void ExportReportClick();
    void FluidClick();
    void DesignStudyClick();
    void OptimiseClick();
    void UniformFlowDesignClick();
    void AboutClick();
    void HelpClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void ConnectForm();
    void RunEnded(fluvane::RunOutcome outcome);
    std::array<QString, fluvane::kParameterCount> InputTexts() const;
    void DataValuesRead(const fluvane::TDataValues& values);
    void ShowFileDoubleClicked(const class QListWidgetItem* item);
    TResultViewer* NewViewer();
    bool Saved(const TWriteFailure& failure, const QString& path);

    TRunMessagesTap messages_;
    TPathChooser& paths_;
    TForm1* form_;
    TRunStatusBar* status_;
    QMenu* toolsMenu_ = nullptr;
    std::vector<QAction*> lastRunActions_;  // need a run that reached its results
    std::optional<TShownResult> lastRun_;
    std::array<QString, fluvane::kParameterCount> runInputs_;  // the field texts of the last run
    QPointer<TResultViewer> lastRunViewer_;
    QPointer<QWidget> helpWindow_;
};
