/*
 * Runs the optimiser dialog: rows of bounds for the inputs it may vary and an entrance-pressure
 * cap are read into a problem, searched in the background, and shown as the best case with
 * remarks. Run reads the problem, and StartStudy runs the search on a worker, which also solves
 * the found case as the fields will hold it. SearchEnded keeps the outcome on the window's side
 * and ShowOutcome writes it out. outcome_ stays, so ShowLastOutcome can show it again, and
 * LoadBest sends its best case to the host.
 */
#include "ui/studies/OptimiseDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <memory>

#include "engine/FlowSolution.h"
#include "study/OptimumRemarks.h"
#include "study/WrittenCase.h"
#include "ui/studies/DialogFit.h"
#include "ui/studies/StudyHost.h"
#include "engine/ParameterNames.h"
#include "textfiles/DecimalSeparator.h"
#include "ui/common/ParameterText.h"
#include "ui/viewer/ResultText.h"
#include "ui/studies/StudyInputRow.h"
#include "ui/studies/StudyResultText.h"
#include "ui/studies/StudyRunBar.h"

namespace {

// The lookup is dereferenced without a check, so the short name must be one the table knows.
int InputIndex(const char* shortName) { return *fluvane::ParameterIndexByShortName(shortName); }

// What the answer adds: a chosen input on a bound, the pressure on the cap, or
// the lowest pressure reached when nothing met the cap. Judged on the case as
// the fields will hold it.
QStringList Remarks(const TOptimiseOutcome& outcome) {
    // A copy, so that when a case was found the remarks judge the best case as rewritten for the
    // fields, and its figures, rather than the optimiser's own.
    fluvane::TOptimiseResult shown = outcome.result;
    if (shown.found) {
        shown.best = outcome.best;
        shown.bestFigures = outcome.bestFigures;
    }
    // Numbers in the remarks get six significant digits; chosen inputs use the form's own
    // parameter text.
    const auto number = [](double value) { return DisplayNumber(value, 6).toStdString(); };
    const auto value = [](int parameter, double chosen) { return ParameterValueText(parameter, chosen).toStdString(); };
    QStringList remarks;
    for (const std::string& remark : fluvane::OptimumRemarks(outcome.problem, shown, number, value))
        remarks.append(QString::fromStdString(remark));
    return remarks;
}

QString ChosenValuesText(const TOptimiseOutcome& outcome) {
    QStringList parts;
    for (const fluvane::TBoundsAxis& axis : outcome.problem.axes)
        parts.append(ParameterValueText(axis.parameter, outcome.best.*fluvane::kParameterFields[axis.parameter]));
    return parts.join(QStringLiteral(", "));
}

}  // namespace

TOptimiseDialog::TOptimiseDialog(TStudyHost& host, QWidget* parent)
    : TStudyDialog(host, parent), best_(new QLabel(this)),
      load_(new QPushButton(QStringLiteral("L&oad into the Form"), this)) {
    setObjectName(QStringLiteral("OptimiseDialog"));
    setWindowTitle(QStringLiteral("Optimise"));
    setSizeGripEnabled(true);

    auto* intro = new QLabel(QStringLiteral("Finds the most uniform outflow with the ticked inputs within their "
                                            "bounds, the other inputs as in the form. Cases that do not converge "
                                            "or end in an error never count."),
                             this);
    intro->setWordWrap(true);

    auto* inputs = new QGridLayout;
    // The inputs the rows start with; only the first two rows start ticked.
    const int initial[kInputRows] = {InputIndex("gamma"), InputIndex("Lend"), InputIndex("Pein"), InputIndex("Lin")};
    for (int row = 0; row < kInputRows; ++row) {
        rows_.push_back(new TStudyInputRow(TStudyInputRow::TKind::Bounds, inputs, row, QStringLiteral("Vary"), true,
                                           initial[row], this));
        rows_.back()->SetUsed(row < 2);
    }
    cap_ = new TPressureCapRow(inputs, kInputRows, this);
    inputs->setColumnStretch(1, 1);

    best_->setObjectName(QStringLiteral("best"));
    best_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    best_->setWordWrap(true);
    best_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    best_->setMinimumHeight(best_->fontMetrics().lineSpacing() * 6);
    load_->setObjectName(QStringLiteral("load"));
    load_->setEnabled(false);
    connect(load_, &QPushButton::clicked, this, &TOptimiseDialog::LoadBest);
    runBar_->onRun = [this] { Run(); };

    auto* loadRow = new QHBoxLayout;
    loadRow->addStretch(1);
    loadRow->addWidget(load_);

    QVBoxLayout* layout = ScrollingContentLayout(this);
    layout->addWidget(intro);
    layout->addLayout(inputs);
    layout->addWidget(runBar_);
    layout->addWidget(runBar_->Message());
    layout->addWidget(best_, 1);
    layout->addLayout(loadRow);
    // Asks for width 760 and the content's own height plus its top margin, then shrinks to fit the
    // screen.
    ResizeWithinScreen(this, QSize(760, layout->sizeHint().height() + layout->contentsMargins().top()));

    // Tab runs through the input rows and then to the load button.
    std::vector<QWidget*> order = InputsTabOrder();
    order.push_back(load_);
    ChainTabOrder(order);
    rows_.front()->InputBox()->setFocus();
}

void TOptimiseDialog::ShowLastOutcome() {
    // Before any search has ended, the message line is cleared.
    if (outcome_) ShowOutcome();
    else runBar_->ShowMessage(QString(), false);
}

std::optional<fluvane::TOptimiseProblem> TOptimiseDialog::ReadProblem() {
    const std::optional<fluvane::TAnalysisParameters> base = CaseToStudy();
    // Without a readable case there is nothing to study.
    if (!base) return std::nullopt;
    fluvane::TOptimiseProblem problem;
    problem.base = *base;
    for (const TStudyInputRow* row : rows_) {
        // Unticked rows add no axis.
        if (!row->IsUsed()) continue;
        const auto axis = row->BoundsAxis();
        if (const QString* problemText = std::get_if<QString>(&axis)) {
            runBar_->ShowMessage(*problemText, true);
            return std::nullopt;
        }
        problem.axes.push_back(std::get<fluvane::TBoundsAxis>(axis));
        // Checked row by row, so that the first row in error is the one named.
        try {
            fluvane::CheckBoundsAxes(problem.axes);
        } catch (const fluvane::EInputGivenTwice& twice) {
            runBar_->ShowMessage(QStringLiteral("%1 is chosen twice; choose each input once.")
                                     .arg(QString::fromUtf8(fluvane::kParameterNames[twice.Parameter()].symbol)),
                                 true);
            return std::nullopt;
        }
    }
    if (problem.axes.empty()) {
        runBar_->ShowMessage(QStringLiteral("Tick at least one input to vary."), true);
        return std::nullopt;
    }
    // ReadCap fills maxEntrancePressure; when it returns false the problem is dropped.
    if (!ReadCap(problem.maxEntrancePressure)) return std::nullopt;
    return problem;
}

void TOptimiseDialog::Run() {
    // A second Run while a search is under way is ignored.
    if (IsRunning()) return;
    const std::optional<fluvane::TOptimiseProblem> problem = ReadProblem();
    if (!problem) return;
    // The outcome is shared by the worker and the completion callback, so it lives until both are
    // done with it.
    auto pending = std::make_shared<TOptimiseOutcome>();
    pending->problem = *problem;
    runBar_->ShowMessage(QStringLiteral("Searching…"), false);
    // Taken here, on the window's thread: a locale change while the search
    // runs must not reach the worker.
    const char separator = fluvane::ProgramDecimalSeparator();
    // The worker copies pending and the separator but not this, so it never reaches the dialog's
    // state.
    StartStudy(
        0,
        [pending, separator](const fluvane::TStudyOptions& options) {
            pending->result = fluvane::Optimise(pending->problem, options);
            // Read after Optimise returns, so a stop requested during the search marks the outcome
            // as cancelled even when a best case so far was found.
            pending->cancelled = options.stop.stop_requested();
            if (!pending->result.found) return;
            // The figures shown are those of the case as the fields will hold it.
            auto workspace = std::make_unique<fluvane::TFlowSolution>();
            const fluvane::TWrittenCase best = fluvane::SolveAsWritten(pending->result.best, separator, *workspace);
            pending->best = best.parameters;
            pending->bestFigures = best.figures;
        },
        [this, pending](const QString& error) { SearchEnded(pending, error); });
}

void TOptimiseDialog::SearchEnded(std::shared_ptr<TOptimiseOutcome> outcome, const QString& error) {
    if (!error.isEmpty()) {
        runBar_->ShowMessage(QStringLiteral("The search ended with an error: %1").arg(error), true);
        return;
    }
    // Stored by value: a later search replaces it, and ShowLastOutcome can show it again. On an
    // error the previous outcome stays.
    outcome_ = *outcome;
    ShowOutcome();
}

void TOptimiseDialog::ShowOutcome() {
    const TOptimiseOutcome& o = *outcome_;
    const int solves = o.result.solves;
    // Loading is enabled only when a case was found, which includes a cancelled search that found
    // one.
    load_->setEnabled(o.result.found);
    if (!o.result.found) {
        best_->clear();
        if (o.cancelled) {
            runBar_->ShowMessage(QStringLiteral("Cancelled after %1 solves, before any feasible case was found.")
                                     .arg(solves),
                                 true);
            return;
        }
        // Without a cap the sentence ends after "an error"; with a cap it names it in MPa,
        // converted from the problem's Pa.
        QString text = QStringLiteral("No feasible case in %1 solves: every case gave up, ended in an error").arg(solves);
        if (o.problem.maxEntrancePressure)
            text += QStringLiteral(" or needs an entrance pressure above %1 MPa")
                        .arg(DisplayNumber(*o.problem.maxEntrancePressure / kPascalsPerMegapascal, 6));
        // Remarks are shown even when nothing was found, for example the lowest pressure reached.
        best_->setText(Remarks(o).join(u'\n'));
        runBar_->ShowMessage(text + u'.', true);
        return;
    }
    // With one start the message reads "from 1 starting point", otherwise "points".
    runBar_->ShowMessage(o.cancelled ? QStringLiteral("Cancelled after %1 solves; the best case so far:").arg(solves)
                                     : QStringLiteral("Best of %1 solves from %2 starting %3:")
                                           .arg(solves)
                                           .arg(o.result.starts)
                                           .arg(o.result.starts == 1 ? QStringLiteral("point") : QStringLiteral("points")),
                         false);
    QStringList lines;
    for (const fluvane::TBoundsAxis& axis : o.problem.axes) {
        // One line for each varied input: its chosen value, then its bounds to six digits.
        lines.append(QStringLiteral("%1   (bounds %2 to %3)")
                         .arg(ParameterValueText(axis.parameter, o.best.*fluvane::kParameterFields[axis.parameter]),
                              DisplayNumber(axis.low, 6), DisplayNumber(axis.high, 6)));
    }
    lines.append(CaseFiguresSentence(o.bestFigures));
    lines.append(Remarks(o));
    best_->setText(lines.join(u'\n'));
}

void TOptimiseDialog::LoadBest() {
    // Does nothing when there is no found case to load.
    if (!outcome_ || !outcome_->result.found) return;
    host_.LoadCase(outcome_->best,
                   QStringLiteral("Loaded the best case %1 from the optimiser.").arg(ChosenValuesText(*outcome_)));
}
