#pragma once
// The small modal dialog that ends every calculation run that no error stopped.
// Its OK button has the main window list its files anew, so the new result
// file shows; its close box just closes it.

#include <QDialog>
#include <functional>

#include "engine/SolveManifold.h"

class QLabel;
class QPushButton;
class TBevelPanel;

class TFinishForm : public QDialog {
public:
    explicit TFinishForm(std::function<void()> refreshFileList);

    // Shows the dialog centred and waits until it is closed; the panel says
    // whether the run converged.
    void ShowModal(fluvane::SolveOutcome outcome);

    void BitBtn1Click();
    // The message and its colour for the outcome, without showing the dialog.
    void ShowOutcome(fluvane::SolveOutcome outcome);

    TBevelPanel* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* BitBtn1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();

    std::function<void()> refreshFileList_;
};
