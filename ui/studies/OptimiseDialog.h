#pragma once
// Tools > Optimise…: the most uniform case within bounds on chosen inputs of
// the case the form shows, optionally under an entrance-pressure cap, found
// in the background by the optimiser's local searches. Shows the best design
// with its figures and the solves used, and loads it into the form.

#include <QDialog>
#include <optional>
#include <vector>

#include "study/CaseFigures.h"
#include "study/Optimiser.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMainFrame;
class TPressureCapRow;
class TStudyInputRow;
class TStudyRunBar;

// A search the dialog ran, and its best case as the form's fields will hold it.
struct TOptimiseOutcome {
    fluvane::TOptimiseProblem problem;
    fluvane::TOptimiseResult result;
    bool cancelled = false;
    fluvane::TAnalysisParameters best;      // read back from its full-precision texts
    fluvane::TCaseFigures bestFigures;      // of that case
};

class TOptimiseDialog : public QDialog {
    Q_OBJECT

public:
    explicit TOptimiseDialog(TMainFrame& frame);

    // Reads the form again; the first time, prefills the bounds around its case.
    void ReadForm();
    void Run();
    void Cancel();
    bool IsRunning() const;
    void SetThreads(int threads) { threads_ = threads; }

    const std::optional<TOptimiseOutcome>& Outcome() const { return outcome_; }
    // Loads the best case into the form's fields.
    void LoadBest();

    static constexpr int kInputRows = 4;
    TStudyInputRow* Input(int row) const { return rows_[row]; }
    QCheckBox* CapBox() const;
    QLineEdit* CapField() const;
    TStudyRunBar* RunBar() const { return runBar_; }
    QLabel* BestText() const { return best_; }
    QPushButton* LoadButton() const { return load_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<fluvane::TOptimiseProblem> ReadProblem();
    void SearchEnded(std::shared_ptr<TOptimiseOutcome> outcome, const QString& error);
    void ShowOutcome();

    TMainFrame& frame_;
    std::vector<TStudyInputRow*> rows_;
    TPressureCapRow* cap_;
    TStudyRunBar* runBar_;
    QLabel* best_;
    QPushButton* load_;
    int threads_ = 0;
    bool prefilled_ = false;
    std::optional<TOptimiseOutcome> outcome_;
};
