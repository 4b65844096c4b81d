/*
 * Implements the shared part of the study dialogs on top of the host: reading the form's case and
 * prefilling the rows and cap around it once, reading the cap, running a study on the run bar's
 * background job with the chosen threads, the Tab order of the shared widgets, and cancelling on
 * hide. Derived dialogs call CaseToStudy and ReadCap before StartStudy.
 */
#include "ui/studies/StudyDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "study/DesignRule.h"
#include "ui/studies/EntrancePressureCap.h"
#include "ui/studies/StudyHost.h"
#include "ui/studies/StudyInputRow.h"
#include "ui/studies/StudyRunBar.h"

TStudyDialog::TStudyDialog(TStudyHost& host, QWidget* parent)
    : QDialog(parent), host_(host), runBar_(new TStudyRunBar(this)) {}

void TStudyDialog::ReadForm() {
    const TFormCase formCase = host_.ShownCase();
    // With no readable case the message is shown as a problem and the rows keep their earlier
    // base.
    if (!formCase.parameters) {
        runBar_->ShowMessage(formCase.problem, true);
        return;
    }
    // A problem an earlier look at the form found is gone.
    if (!IsRunning()) ShowLastOutcome();
    // Once prefilled, the ranges stay as they were left; an input chosen
    // afterwards is prefilled from the form as it is now.
    const bool prefill = !prefilled_;
    // Prefilled ranges of γ and Lend reach the uniform-flow rule's design.
    std::optional<fluvane::TAnalysisParameters> designed;
    // Rows get the rule's design only when the rule finds one.
    if (const fluvane::TUniformFlowDesign design = fluvane::DesignUniformFlow(*formCase.parameters); design.exists)
        designed = fluvane::DesignedCase(*formCase.parameters, design);
    // Every row gets the new base even when not prefilling, so an input chosen later prefills from
    // the form as it is now.
    for (TStudyInputRow* row : rows_) row->SetBase(formCase.parameters, prefill, designed);
    if (!prefill) return;
    cap_->Prefill(EntrancePressureCapText(*formCase.parameters));
    prefilled_ = true;
}

std::optional<fluvane::TAnalysisParameters> TStudyDialog::CaseToStudy() {
    const TFormCase formCase = host_.ShownCase();
    if (!formCase.parameters) runBar_->ShowMessage(formCase.problem + QStringLiteral(" Nothing was solved."), true);
    return formCase.parameters;
}

bool TStudyDialog::ReadCap(std::optional<double>& cap) {
    const auto read = cap_->Cap();
    if (const QString* problem = std::get_if<QString>(&read)) {
        runBar_->ShowMessage(*problem, true);
        return false;
    }
    cap = std::get<std::optional<double>>(read);
    return true;
}

void TStudyDialog::StartStudy(std::size_t knownTotal, std::function<void(const fluvane::TStudyOptions&)> work,
                              std::function<void(const QString& error)> ended) {
    // Copied so the job keeps the threads set when it started, whatever SetThreads does meanwhile.
    const int threads = threads_;
    runBar_->Start(
        [threads, knownTotal, work = std::move(work)](const std::stop_token& stop, TJobProgress& progress) {
            // The known total shows until the work's progress callback replaces it.
            progress.total = knownTotal;
            fluvane::TStudyOptions options;
            options.threads = threads;
            options.stop = stop;
            // The callback writes into the job's progress by reference, so it is only usable while
            // the job runs.
            options.progress = [&progress](std::size_t done, std::size_t total) {
                progress.total = total;
                progress.done = done;
            };
            work(options);
        },
        std::move(ended));
}

std::vector<QWidget*> TStudyDialog::InputsTabOrder() const {
    std::vector<QWidget*> order;
    for (const TStudyInputRow* row : rows_)
        for (QWidget* widget : row->TabOrder()) order.push_back(widget);
    // After the rows come the cap's box and field, then Run and Cancel.
    order.insert(order.end(), std::initializer_list<QWidget*>{CapBox(), CapField(), runBar_->RunButton(),
                                                              runBar_->CancelButton()});
    return order;
}

QCheckBox* TStudyDialog::CapBox() const { return cap_->Box(); }

QLineEdit* TStudyDialog::CapField() const { return cap_->Field(); }

void TStudyDialog::Cancel() { runBar_->Cancel(); }

bool TStudyDialog::IsRunning() const { return runBar_->IsRunning(); }

void TStudyDialog::hideEvent(QHideEvent* event) {
    // Hiding the dialog cancels any running study first.
    Cancel();
    QDialog::hideEvent(event);
}
