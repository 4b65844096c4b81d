#include "ui/studies/DesignStudyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/form/FormCase.h"
#include "ui/form/MainFrame.h"
#include "engine/ParameterNames.h"
#include "ui/studies/StudyInputRow.h"
#include "ui/studies/StudyPlotView.h"
#include "ui/studies/StudyRunBar.h"

namespace {

const int kTaperFactor = *fluvane::ParameterIndexByShortName("gamma");
const int kEndSlotLength = *fluvane::ParameterIndexByShortName("Lend");

QString ClickHint() {
    return QStringLiteral("Point at the plot to read a case; click to load it into the form. Drag or turn the "
                          "wheel to zoom.");
}

}  // namespace

TDesignStudyDialog::TDesignStudyDialog(TMainFrame& frame)
    : QDialog(&frame), frame_(frame), runBar_(new TStudyRunBar(this)), plot_(new TStudyPlotView(this)),
      readout_(new QLabel(this)) {
    setObjectName(QStringLiteral("DesignStudyDialog"));
    setWindowTitle(QStringLiteral("Design Study"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* inputs = new QGridLayout;
    first_ = new TStudyInputRow(TStudyInputRow::TKind::Range, inputs, 0, QStringLiteral("Vary"), false,
                                kTaperFactor, this);
    second_ = new TStudyInputRow(TStudyInputRow::TKind::Range, inputs, 1, QStringLiteral("and"), true,
                                 kEndSlotLength, this);
    cap_ = new TPressureCapRow(inputs, 2, this);
    cap_->Box()->setToolTip(QStringLiteral("Drawn as a line on the plot; the best case named is the best within it"));
    inputs->setColumnStretch(1, 1);

    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readout_->setMinimumWidth(1);
    ShowReadout(QString());
    plot_->setMinimumSize(480, 360);
    plot_->onReadout = [this](const QString& text) { ShowReadout(text); };
    plot_->onCaseClicked = [this](std::size_t index) { LoadCase(index); };
    runBar_->onRun = [this] { Run(); };

    auto* reset = new QToolButton(this);
    reset->setText(QStringLiteral("Reset zoom"));
    reset->setAutoRaise(true);
    connect(reset, &QToolButton::clicked, plot_, &TStudyPlotView::ResetZoom);
    auto* readoutRow = new QHBoxLayout;
    readoutRow->addWidget(readout_, 1);
    readoutRow->addWidget(reset);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(runBar_);
    layout->addWidget(runBar_->Message());
    layout->addWidget(plot_, 1);
    layout->addLayout(readoutRow);
    resize(900, 760);

    std::vector<QWidget*> order = first_->TabOrder();
    for (QWidget* widget : second_->TabOrder()) order.push_back(widget);
    order.insert(order.end(), std::initializer_list<QWidget*>{CapBox(), CapField(), runBar_->RunButton(),
                                                              runBar_->CancelButton(), plot_, reset});
    ChainTabOrder(order);
    first_->InputBox()->setFocus();
}

void TDesignStudyDialog::ReadForm() {
    const TFormCase formCase = ReadFormCase(frame_.Form());
    if (!formCase.parameters) {
        runBar_->ShowMessage(formCase.problem, true);
        return;
    }
    // A problem an earlier look at the form found is gone.
    if (!IsRunning()) ShowStudyMessage();
    // Once prefilled, the ranges stay as they were left; an input chosen
    // afterwards is prefilled from the form as it is now.
    const bool prefill = !prefilled_;
    first_->SetBase(formCase.parameters, prefill);
    second_->SetBase(formCase.parameters, prefill);
    if (!prefill) return;
    cap_->Prefill(EntrancePressureCapText(*formCase.parameters));
    prefilled_ = true;
}

std::optional<TDesignStudyDialog::TRequest> TDesignStudyDialog::ReadRequest() {
    const TFormCase formCase = ReadFormCase(frame_.Form());
    if (!formCase.parameters) {
        runBar_->ShowMessage(formCase.problem + QStringLiteral(" Nothing was solved."), true);
        return std::nullopt;
    }
    TRequest request{{*formCase.parameters, {}}, std::nullopt};
    for (const TStudyInputRow* row : {first_, second_}) {
        if (!row->IsUsed()) continue;
        const auto axis = row->SweepAxis();
        if (const QString* problem = std::get_if<QString>(&axis)) {
            runBar_->ShowMessage(*problem, true);
            return std::nullopt;
        }
        request.grid.axes.push_back(std::get<fluvane::TSweepAxis>(axis));
    }
    if (request.grid.axes.size() == 2 && request.grid.axes[0].parameter == request.grid.axes[1].parameter) {
        runBar_->ShowMessage(QStringLiteral("Choose two different inputs, or untick the second."), true);
        return std::nullopt;
    }
    const auto cap = cap_->Cap();
    if (const QString* problem = std::get_if<QString>(&cap)) {
        runBar_->ShowMessage(*problem, true);
        return std::nullopt;
    }
    request.pressureCap = std::get<std::optional<double>>(cap);
    return request;
}

void TDesignStudyDialog::Run() {
    if (IsRunning()) return;
    const std::optional<TRequest> request = ReadRequest();
    if (!request) return;
    auto pending = std::make_shared<TStudyResult>();
    pending->grid = request->grid;
    pending->pressureCap = request->pressureCap;
    const std::size_t cases = pending->grid.CaseCount();
    runBar_->ShowMessage(QStringLiteral("Solving %1 cases…").arg(cases), false);
    const int threads = threads_;
    runBar_->Start(
        [pending, threads, cases](const std::stop_token& stop, TJobProgress& progress) {
            progress.total = cases;
            fluvane::TStudyOptions options;
            options.threads = threads;
            options.stop = stop;
            options.progress = [&progress](std::size_t done, std::size_t) { progress.done = done; };
            pending->figures = fluvane::RunSweep(pending->grid, options);
            pending->cancelled = CountOutcomes(pending->figures).notRun > 0;
        },
        [this, pending](const QString& error) { StudyEnded(pending, error); });
}

void TDesignStudyDialog::StudyEnded(std::shared_ptr<TStudyResult> result, const QString& error) {
    if (!error.isEmpty()) {
        runBar_->ShowMessage(QStringLiteral("The study ended with an error: %1").arg(error), true);
        return;
    }
    result_ = std::move(result);
    plot_->ShowStudy(result_);
    ShowStudyMessage();
    ShowReadout(QString());
}

// The summary of the study shown, in red when some of its cases failed.
void TDesignStudyDialog::ShowStudyMessage() {
    if (!result_) {
        runBar_->ShowMessage(QString(), false);
        return;
    }
    const TOutcomeCounts counts = CountOutcomes(result_->figures);
    runBar_->ShowMessage(StudySummaryText(*result_), counts.notConverged + counts.errors > 0);
}

QCheckBox* TDesignStudyDialog::CapBox() const { return cap_->Box(); }

QLineEdit* TDesignStudyDialog::CapField() const { return cap_->Field(); }

void TDesignStudyDialog::Cancel() { runBar_->Cancel(); }

bool TDesignStudyDialog::IsRunning() const { return runBar_->IsRunning(); }

void TDesignStudyDialog::LoadCase(std::size_t caseIndex) {
    if (!result_ || caseIndex >= result_->figures.size()) return;
    frame_.LoadCase(result_->grid.CaseAt(caseIndex),
                      QStringLiteral("Loaded the case %1 from the design study.")
                          .arg(CaseValuesText(*result_, caseIndex)));
}

void TDesignStudyDialog::ShowReadout(const QString& text) {
    readout_->setText(text.isEmpty() && result_ ? ClickHint() : text);
}

void TDesignStudyDialog::hideEvent(QHideEvent* event) {
    Cancel();
    QDialog::hideEvent(event);
}
