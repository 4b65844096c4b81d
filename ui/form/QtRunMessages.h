#pragma once
// What the calculation run and the main window report, shown on the desktop:
// the two message boxes and, at the end of a run, the finish dialog.

#include <QString>

#include "run/CalculationRun.h"

class TFinishForm;

class TQtRunMessages : public fluvane::TRunMessages {
public:
    explicit TQtRunMessages(const QString& caption);

    // The dialog that ends each run; created after the main window.
    void SetFinishForm(TFinishForm* finishForm) { finishForm_ = finishForm; }

    void ShowMessage(const std::string& text) override;
    void ShowErrorMessage(const std::string& text) override;
    void ShowFinish(fluvane::SolveOutcome outcome) override;

private:
    QString caption_;
    TFinishForm* finishForm_ = nullptr;
};
