/*
 * Dialog that works out a uniform-flow design for the case the form shows and offers to load its γ
 * and Lend. The constructor calls Design once. Design takes the form's case from the host, asks
 * for a design, and solves the designed case with inertia as the fields would hold it and again
 * without inertia. Only when UncheckedDesignReason finds nothing wrong does it keep designed_ and
 * enable Load; each earlier failure shows a warning-coloured message instead. The Load button
 * hands γ and Lend to the host and closes the dialog with accept.
 */
#include "ui/studies/UniformFlowDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "study/CaseFigures.h"
#include "study/DesignCheck.h"
#include "study/DesignRule.h"
#include "study/WrittenCase.h"
#include "ui/common/EntryNumber.h"
#include "engine/FlowSolution.h"
#include "engine/ParameterNames.h"
#include "ui/common/ParameterText.h"
#include "ui/common/Palette.h"
#include "ui/viewer/ResultText.h"
#include "ui/studies/DialogFit.h"
#include "ui/studies/StudyHost.h"
#include "ui/studies/StudyResultText.h"
#include "textfiles/DecimalSeparator.h"

namespace {

// Indices of the two inputs the design sets, looked up once by short name and shared by the solve,
// the load and the message.
const int kTaperFactor = *fluvane::ParameterIndexByShortName("gamma");
const int kEndSlotLength = *fluvane::ParameterIndexByShortName("Lend");
constexpr int kPreferredWidth = 720;

// The label shows HTML, so plain messages are escaped to appear literally, even when they contain
// < or &.
QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

TUniformFlowDialog::TUniformFlowDialog(TStudyHost& host, QWidget* parent)
    : QDialog(parent), host_(host), text_(new QLabel(this)),
      load_(new QPushButton(QStringLiteral("&Load γ and Lend into the Form"), this)) {
    setObjectName(QStringLiteral("UniformFlowDialog"));
    setWindowTitle(QStringLiteral("Uniform-Flow Design"));
    text_->setObjectName(QStringLiteral("design"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    load_->setObjectName(QStringLiteral("load"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(load_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(load_, &QPushButton::clicked, this, [this] {
        // Load runs before accept, so the host has the inputs by the time the dialog closes; Close
        // rejects without loading.
        Load();
        accept();
    });

    // The text from the top, the buttons at the foot; extra height in between.
    text_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    QVBoxLayout* layout = ScrollingContentLayout(this);
    layout->addWidget(text_);
    layout->addStretch(1);
    layout->addWidget(buttons);
    Design();
    // The height asked for is the layout's height at the preferred width, so the wrapped text fits
    // when the dialog opens, within the limits ResizeWithinScreen sets.
    ResizeWithinScreen(this, QSize(kPreferredWidth, layout->totalHeightForWidth(kPreferredWidth)));
}

void TUniformFlowDialog::Design() {
    // Disabled first so that every early return leaves nothing to load.
    load_->setEnabled(false);
    const TFormCase formCase = host_.ShownCase();
    QPalette palette = text_->palette();
    // The warning palette is built once but applied only on the failure paths; a successful design
    // keeps the label's own colours.
    palette.setColor(QPalette::WindowText, WarningColour(this->palette()));
    if (!formCase.shown) {
        text_->setPalette(palette);
        text_->setText(Escaped(formCase.problem + QStringLiteral(" No design was made.")));
        return;
    }
    const fluvane::TAnalysisParameters& shown = *formCase.shown;
    const fluvane::TUniformFlowDesign design = fluvane::DesignUniformFlow(shown);
    if (!design.exists) {
        text_->setPalette(palette);
        text_->setText(Escaped(QString::fromStdString(design.reason)));
        return;
    }
    // γ and Lend as the fields will hold them; the other inputs as they are.
    auto workspace = std::make_unique<fluvane::TFlowSolution>();
    // γ and Lend are solved as they read back through the program's decimal separator, so the
    // figures shown belong to the very values Load puts in the fields. One heap-allocated
    // workspace serves both solves.
    const fluvane::TWrittenCase written =
        fluvane::SolveAsWritten(fluvane::DesignedCase(shown, design), {kTaperFactor, kEndSlotLength},
                                fluvane::ProgramDecimalSeparator(), *workspace);
    const fluvane::TAnalysisParameters& designed = written.parameters;
    const fluvane::TCaseFigures& withInertia = written.figures;
    // The same designed case with inertia removed, α = 0 in the text below, so the check can
    // compare the two results.
    const fluvane::TCaseFigures withoutInertia = fluvane::SolveCase(fluvane::WithoutInertia(designed), *workspace);
    if (const std::optional<std::string> reason = fluvane::UncheckedDesignReason(withoutInertia, withInertia)) {
        text_->setPalette(palette);
        text_->setText(Escaped(QString::fromStdString(*reason) + QStringLiteral(" Nothing can be loaded.")));
        return;
    }
    // designed_ holds the parameters as written, not the raw design, so Load gives the form
    // exactly what was solved.
    designed_ = designed;
    load_->setEnabled(true);

    // The tenth placeholder is filled by a second arg call because QString's multi-argument arg
    // takes at most nine strings.
    const QString rows =
        QStringLiteral("<p style='margin-top:0'>For the fluid of the form (n = %1), inertia neglected, this cavity taper and end land "
                       "length let every part of the width pass the same flow:</p>"
                       "<table cellspacing='4'>"
                       "<tr><td>Cavity taper factor γ</td><td><b>%2</b></td><td>2n/(3n+1) = %3 for a continuous "
                       "cavity, corrected for the 50 segments</td></tr>"
                       "<tr><td>End slot length Lend</td><td><b>%4 cm</b></td><td>the land drops %5 cm from "
                       "Lin = %6 cm</td></tr></table>"
                       "<p>The designed case with the full model:</p>"
                       "<table cellspacing='4'>"
                       "<tr><td>without inertia (α = 0)</td><td>%7</td></tr>"
                       "<tr><td>with α = %8 and ρ = %9 g/cm³</td><td>%10</td></tr></table>")
            .arg(DisplayNumber(shown.powerLawIndex, 6), FullPrecisionText(designed.taperFactor),
                 DisplayNumber(design.continuousTaperFactor, 6), FullPrecisionText(designed.endSlotLength),
                 DisplayNumber(design.landDrop, 6), DisplayNumber(shown.entranceSlotLength, 6),
                 Escaped(CaseFiguresSentence(withoutInertia)), DisplayNumber(shown.inertiaShapeFactor, 6),
                 DisplayNumber(shown.density, 6))
            .arg(Escaped(CaseFiguresSentence(withInertia)));
    text_->setText(rows);
}

void TUniformFlowDialog::Load() {
    // Nothing is loaded unless Design succeeded and stored a case.
    if (!designed_) return;
    // The message reuses ParameterValueText, so it shows the two inputs in the same words the
    // study text uses.
    host_.LoadInputs(*designed_, {kTaperFactor, kEndSlotLength},
                     QStringLiteral("Loaded %1, %2 from the uniform-flow design.")
                         .arg(ParameterValueText(kTaperFactor, designed_->taperFactor),
                              ParameterValueText(kEndSlotLength, designed_->endSlotLength)));
}
