#pragma once
// What the design-study and optimise dialogs share: input rows prefilled
// around the form's case, the optional entrance-pressure cap, the run bar
// with its background job, the threads to use, and a study that stops when
// the dialog is hidden.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/ParallelCases.h"

class QCheckBox;
class QLineEdit;
class TPressureCapRow;
class TStudyHost;
class TStudyInputRow;
class TStudyRunBar;

class TStudyDialog : public QDialog {
    Q_OBJECT

public:
    // Reads the form again; the first time, prefills the rows and the cap
    // around its case.
    void ReadForm();
    void Cancel();
    bool IsRunning() const;
    // Threads for the next study (0: one per core).
    void SetThreads(int threads) { threads_ = threads; }

    QCheckBox* CapBox() const;
    QLineEdit* CapField() const;
    TStudyRunBar* RunBar() const { return runBar_; }

protected:
    TStudyDialog(TStudyHost& host, QWidget* parent);

    // What the dialog shows of its last study, once a problem with the form is gone.
    virtual void ShowLastOutcome() = 0;

    // The form's case to study, or nothing after saying why not.
    std::optional<fluvane::TAnalysisParameters> CaseToStudy();
    // The cap in Pa (nothing when unticked); false after saying why it cannot be used.
    bool ReadCap(std::optional<double>& cap);
    // Runs work in the background with this dialog's threads and the run
    // bar's stop and progress (knownTotal shown until the work reports one);
    // ended is told on the window's thread.
    void StartStudy(std::size_t knownTotal, std::function<void(const fluvane::TStudyOptions&)> work,
                    std::function<void(const QString& error)> ended);
    // The rows, the cap, Run and Cancel, in the order Tab visits them.
    std::vector<QWidget*> InputsTabOrder() const;

    void hideEvent(QHideEvent* event) override;

    TStudyHost& host_;
    std::vector<TStudyInputRow*> rows_;  // made by the dialog
    TPressureCapRow* cap_ = nullptr;     // made by the dialog
    TStudyRunBar* runBar_;

private:
    int threads_ = 0;
    bool prefilled_ = false;
};
