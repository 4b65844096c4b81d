/*
 * Shows the run's messages in message boxes under one caption, and the finish dialog at the end of
 * each run.
 */
#include "ui/form/QtRunMessages.h"

#include "ui/form/FinishForm.h"
#include "ui/common/MessageBoxes.h"

TQtRunMessages::TQtRunMessages(const QString& caption) : caption_(caption) {}

void TQtRunMessages::ShowMessage(const std::string& text) {
    ShowMessageBox(caption_, QString::fromStdString(text));
}

void TQtRunMessages::ShowErrorMessage(const std::string& text) {
    ShowErrorBox(caption_, QString::fromStdString(text));
}

void TQtRunMessages::ShowFinish(fluvane::SolveOutcome outcome) {
    // Until SetFinishForm has been called, the finish is shown nowhere.
    if (finishForm_) finishForm_->ShowModal(outcome);
}
