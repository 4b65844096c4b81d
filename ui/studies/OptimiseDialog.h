#pragma once
// Tools > Optimise…: the most uniform case within bounds on chosen inputs of
// the case the form shows, optionally under an entrance-pressure cap, found
// in the background by the optimiser's local searches. Shows the best design
// with its figures and the solves used, and loads it into the form.

#include <memory>
#include <optional>

#include "study/CaseFigures.h"
#include "study/Optimiser.h"
#include "ui/studies/StudyDialog.h"

class QLabel;
class QPushButton;

// A search the dialog ran, and its best case as the form's fields will hold it.
struct TOptimiseOutcome {
    fluvane::TOptimiseProblem problem;
    fluvane::TOptimiseResult result;
    bool cancelled = false;
    fluvane::TAnalysisParameters best;      // read back from its full-precision texts
    fluvane::TCaseFigures bestFigures;      // of that case
};

class TOptimiseDialog : public TStudyDialog {
    Q_OBJECT

public:
    TOptimiseDialog(TStudyHost& host, QWidget* parent);

    // Starts a search around the form's case within the chosen bounds, or says why not.
    void Run();

    const std::optional<TOptimiseOutcome>& Outcome() const { return outcome_; }
    // Loads the best case into the form's fields.
    void LoadBest();

    static constexpr int kInputRows = 4;
    TStudyInputRow* Input(int row) const { return rows_[row]; }
    QLabel* BestText() const { return best_; }
    QPushButton* LoadButton() const { return load_; }

protected:
    void ShowLastOutcome() override;

private:
    std::optional<fluvane::TOptimiseProblem> ReadProblem();
    void SearchEnded(std::shared_ptr<TOptimiseOutcome> outcome, const QString& error);
    void ShowOutcome();

    QLabel* best_;
    QPushButton* load_;
    std::optional<TOptimiseOutcome> outcome_;
};
