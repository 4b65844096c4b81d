/*
 * Studies one or two inputs of the form's case over ranges, runs each case on a background job and
 * plots the results. Run reads the ticked rows and the pressure cap into a request, then starts
 * the study with a shared result that the worker fills. StudyEnded keeps that result as result_
 * and shows it, but only when no error ended the study. Pointing at the plot fills the readout,
 * and clicking a case loads it into the form through the host.
 */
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

#include "ui/studies/DialogFit.h"
#include "ui/studies/StudyHost.h"
#include "engine/ParameterNames.h"
#include "ui/studies/StudyInputRow.h"
#include "ui/studies/StudyPlotView.h"
#include "ui/studies/StudyRunBar.h"
#include "ui/studies/StudyResultText.h"

namespace {

// Both short names must be in the parameter table, since each optional is dereferenced unchecked
// during static initialisation.
const int kTaperFactor = *fluvane::ParameterIndexByShortName("gamma");
const int kEndSlotLength = *fluvane::ParameterIndexByShortName("Lend");

QString ClickHint() {
    return QStringLiteral("Point at the plot to read a case; click to load it into the form. Drag or turn the "
                          "wheel to zoom.");
}

}  // namespace

TDesignStudyDialog::TDesignStudyDialog(TStudyHost& host, QWidget* parent)
    : TStudyDialog(host, parent), plot_(new TStudyPlotView(this)), readout_(new QLabel(this)),
      mapQuantity_(new QComboBox(this)) {
    setObjectName(QStringLiteral("DesignStudyDialog"));
    setWindowTitle(QStringLiteral("Design Study"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* inputs = new QGridLayout;
    // The first row starts on kTaperFactor and the second on kEndSlotLength. Grid rows 0 to 3 hold
    // the two inputs, the cap and the colour choice.
    rows_ = {new TStudyInputRow(TStudyInputRow::TKind::Range, inputs, 0, QStringLiteral("Vary"), false,
                                kTaperFactor, this),
             new TStudyInputRow(TStudyInputRow::TKind::Range, inputs, 1, QStringLiteral("and"), true,
                                kEndSlotLength, this)};
    cap_ = new TPressureCapRow(inputs, 2, this);
    cap_->Box()->setToolTip(QStringLiteral("Drawn as a line on the plot; the best case named is the best within it"));
    inputs->setColumnStretch(1, 1);

    readout_->setObjectName(QStringLiteral("readout"));
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    readout_->setMinimumWidth(1);
    // With no result_ yet, an empty text leaves the readout blank; the hint appears only once a
    // study is shown.
    ShowReadout(QString());
    // Small enough for the dialog to fit an 800 × 600 screen (a laptop at 200 %).
    plot_->setMinimumSize(320, 220);
    plot_->onReadout = [this](const QString& text) { ShowReadout(text); };
    plot_->onCaseClicked = [this](std::size_t index) { LoadCase(index); };
    runBar_->onRun = [this] { Run(); };

    auto* reset = new QToolButton(this);
    reset->setText(QStringLiteral("Reset zoom"));
    reset->setAutoRaise(true);
    connect(reset, &QToolButton::clicked, plot_, &TStudyPlotView::ResetZoom);
    mapQuantity_->setObjectName(QStringLiteral("mapQuantity"));
    // The combo's items follow kMapQuantities in order, so the index from currentIndexChanged
    // picks the same entry of that array.
    for (TMapQuantity quantity : kMapQuantities) mapQuantity_->addItem(MapQuantityChoice(quantity));
    mapQuantity_->setToolTip(QStringLiteral("What the cells of a study of two inputs are coloured by"));
    connect(mapQuantity_, &QComboBox::currentIndexChanged, this,
            [this](int index) { plot_->SetMapQuantity(kMapQuantities[std::size_t(index)]); });
    // Below the cap, in the columns of the inputs, clear of the readout.
    auto* colourBy = new QLabel(QStringLiteral("Colo&ur map by"), this);
    colourBy->setBuddy(mapQuantity_);
    inputs->addWidget(colourBy, 3, 0);
    inputs->addWidget(mapQuantity_, 3, 1);

    auto* readoutRow = new QHBoxLayout;
    readoutRow->addWidget(readout_, 1);
    readoutRow->addWidget(reset);

    QVBoxLayout* layout = ScrollingContentLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(runBar_);
    layout->addWidget(runBar_->Message());
    layout->addWidget(plot_, 1);
    layout->addLayout(readoutRow);
    ResizeWithinScreen(this, QSize(900, 760));

    // Tab moves through the inputs first, then the plot, the colour choice and the reset button.
    std::vector<QWidget*> order = InputsTabOrder();
    order.insert(order.end(), std::initializer_list<QWidget*>{plot_, mapQuantity_, reset});
    ChainTabOrder(order);
    FirstInput()->InputBox()->setFocus();
}

std::optional<TDesignStudyDialog::TRequest> TDesignStudyDialog::ReadRequest() {
    const std::optional<fluvane::TAnalysisParameters> base = CaseToStudy();
    if (!base) return std::nullopt;
    TRequest request{{*base, {}}, std::nullopt};
    // Unticked rows add no axis, so with one row in use the grid has a single axis.
    for (const TStudyInputRow* row : rows_) {
        if (!row->IsUsed()) continue;
        const auto axis = row->SweepAxis();
        // A row gives either an axis or a problem text. The first problem is shown in red and
        // stops the reading.
        if (const QString* problem = std::get_if<QString>(&axis)) {
            runBar_->ShowMessage(*problem, true);
            return std::nullopt;
        }
        request.grid.axes.push_back(std::get<fluvane::TSweepAxis>(axis));
    }
    try {
        fluvane::CheckSweepAxes(request.grid.axes);
    } catch (const fluvane::EInputGivenTwice&) {
        runBar_->ShowMessage(QStringLiteral("Choose two different inputs, or untick the second."), true);
        return std::nullopt;
    } catch (const fluvane::EStudyInputError& error) {
        runBar_->ShowMessage(QString::fromStdString(error.message()), true);
        return std::nullopt;
    }
    // ReadCap fills pressureCap; false from it ends the reading with no request.
    if (!ReadCap(request.pressureCap)) return std::nullopt;
    return request;
}

void TDesignStudyDialog::Run() {
    // A Run while a study is running is ignored.
    if (IsRunning()) return;
    const std::optional<TRequest> request = ReadRequest();
    if (!request) return;
    // Both the worker lambda and the ended lambda hold this shared result: the worker fills
    // figures and the window's thread reads them only after the work has returned.
    auto pending = std::make_shared<fluvane::TSweepResult>();
    pending->grid = request->grid;
    pending->pressureCap = request->pressureCap;
    const std::size_t cases = pending->grid.CaseCount();
    runBar_->ShowMessage(QStringLiteral("Solving %1 cases…").arg(cases), false);
    StartStudy(
        cases,
        [pending](const fluvane::TStudyOptions& options) {
            pending->figures = fluvane::RunSweep(pending->grid, options);
            // The study counts as cancelled when any case was left unrun, as after a stop.
            pending->cancelled = fluvane::CountOutcomes(pending->figures).notRun > 0;
        },
        [this, pending](const QString& error) { StudyEnded(pending, error); });
}

void TDesignStudyDialog::StudyEnded(std::shared_ptr<fluvane::TSweepResult> result, const QString& error) {
    // On an error, result_ and the plot keep the previous study.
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
    const fluvane::TOutcomeCounts counts = fluvane::CountOutcomes(result_->figures);
    // The message turns red when notConverged plus errors is above zero; cases left unrun alone do
    // not make it red.
    runBar_->ShowMessage(StudySummaryText(*result_), counts.notConverged + counts.errors > 0);
}

void TDesignStudyDialog::LoadCase(std::size_t caseIndex) {
    // A click without a study, or past the last case, is ignored.
    if (!result_ || caseIndex >= result_->figures.size()) return;
    // The case's inputs are rebuilt from the grid by its index, and the note names its values.
    host_.LoadCase(result_->grid.CaseAt(caseIndex),
                   QStringLiteral("Loaded the case %1 from the design study.").arg(CaseValuesText(*result_, caseIndex)));
}

void TDesignStudyDialog::ShowReadout(const QString& text) {
    // An empty text shows the hint once a study exists and stays blank before one.
    readout_->setText(text.isEmpty() && result_ ? ClickHint() : text);
}
