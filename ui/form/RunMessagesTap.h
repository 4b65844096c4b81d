#pragma once
// Passes everything the run and the form report on to the real messages and
// keeps what the status bar needs afterwards: the last error's text and the
// notices of the current run.

#include <QStringList>

#include "run/CalculationRun.h"

class TRunMessagesTap : public fluvane::TRunMessages {
public:
    explicit TRunMessagesTap(fluvane::TRunMessages& shown) : shown_(shown) {}

    void ShowMessage(const std::string& text) override { shown_.ShowMessage(text); }
    void ShowErrorMessage(const std::string& text) override {
        lastError = QString::fromStdString(text);
        shown_.ShowErrorMessage(text);
    }
    // The error box shows the specified text alone; the status bar adds the gloss.
    void ShowGlossedErrorMessage(const std::string& text, const std::string& gloss) override {
        lastError = QString::fromStdString(gloss.empty() ? text : text + " " + gloss);
        shown_.ShowErrorMessage(text);
    }
    void ShowFinish(fluvane::SolveOutcome outcome) override { shown_.ShowFinish(outcome); }
    // A notice about an input that cannot be physical goes to the status bar,
    // never into a message box of the run.
    void ShowNotice(const std::string& text) override { notices.append(QString::fromStdString(text)); }

    QString lastError;
    QStringList notices;

private:
    fluvane::TRunMessages& shown_;
};
