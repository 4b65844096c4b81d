/*
 * Edits the fluid and shape inputs as text, with one form row per field, each captioned by its
 * parameter from kFluidFieldIndices, and a hidden warning line below. The caller fills the fields
 * with SetTexts and reads them back with Texts. accept keeps the dialog open while any field's
 * text cannot be read as a number; it names the problem and selects that field.
 */
#include "ui/form/FluidDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/common/EntryNumber.h"
#include "ui/common/FieldText.h"
#include "engine/ParameterNames.h"
#include "ui/common/ParameterText.h"
#include "ui/common/Palette.h"

TFluidDialog::TFluidDialog(QWidget* parent) : QDialog(parent), problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("FluidDialog"));
    setWindowTitle(QStringLiteral("Fluid and Shape Factors"));
    auto* intro = new QLabel(QStringLiteral("The values the window's runs use. The fields stay greyed in the "
                                            "main window; Read Data File does not change them."),
                             this);
    intro->setWordWrap(true);

    auto* form = new QFormLayout;
    for (int row = 0; row < int(fields_.size()); ++row) {
        fields_[row] = new QLineEdit(this);
        fields_[row]->setObjectName(QStringLiteral("fluidField%1").arg(row));
        ShowWholeTextAsToolTip(*fields_[row]);
        // The caption uses the parameter index at the same position in kFluidFieldIndices, so row,
        // field and parameter stay in step.
        form->addRow(ParameterCaption(kFluidFieldIndices[row]), fields_[row]);
    }

    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    QPalette palette = problem_->palette();
    // The warning colour is chosen once, from the dialog's palette at construction.
    palette.setColor(QPalette::WindowText, WarningColour(this->palette()));
    problem_->setPalette(palette);
    // Hidden until accept finds a field it cannot read.
    problem_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TFluidDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFluidDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(440);
}

void TFluidDialog::SetTexts(const std::array<QString, 4>& texts) {
    for (int row = 0; row < int(fields_.size()); ++row) FillField(*fields_[row], texts[row]);
}

std::array<QString, 4> TFluidDialog::Texts() const {
    std::array<QString, 4> texts;
    for (int row = 0; row < int(fields_.size()); ++row) texts[row] = fields_[row]->text();
    return texts;
}

void TFluidDialog::accept() {
    for (int row = 0; row < int(fields_.size()); ++row) {
        // An empty problem text from ReadEntryNumber means the field reads as a number.
        const QString problem = ReadEntryNumber(fields_[row]->text()).problem;
        if (problem.isEmpty()) continue;
        const fluvane::TParameterName& name = fluvane::kParameterNames[kFluidFieldIndices[row]];
        problem_->setText(QStringLiteral("%1 %2 cannot take this text: %3.")
                              .arg(QString::fromUtf8(name.label), QString::fromUtf8(name.symbol), problem));
        problem_->show();
        fields_[row]->setFocus();
        fields_[row]->selectAll();
        // Stops at the first unreadable row, top to bottom, so only one problem is shown at a
        // time; focus and selection let the user retype it at once.
        return;
    }
    // Reached only when every field reads; Texts still returns the raw texts, not the numbers.
    QDialog::accept();
}
