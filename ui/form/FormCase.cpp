/*
 * Reads the form's fourteen parameter fields into a TFormCase for the studies; the result file
 * name field is never read. Each text is first checked by the entry-number rules, and the
 * lowest-index field that fails gives a case with no values and an error-box sentence naming that
 * parameter. Only when all fourteen pass do the texts go through the run's input reader, and the
 * case is read back at the program's current decimal separator.
 */
#include "ui/form/FormCase.h"

#include <QLineEdit>

#include "engine/Errors.h"
#include "engine/ParameterNames.h"
#include "run/CalculationRun.h"
#include "textfiles/DecimalSeparator.h"
#include "ui/common/EntryNumber.h"
#include "ui/form/Form1.h"

namespace {

// Builds the sentence from the parameter's label and symbol plus the reason, then wraps it as the
// error box text.
QString FieldProblem(int index, const QString& problem) {
    const fluvane::TParameterName& name = fluvane::kParameterNames[index];
    const QString sentence = QStringLiteral("%1 %2 in the form cannot take this text: %3")
                                 .arg(QString::fromUtf8(name.label), QString::fromUtf8(name.symbol), problem);
    return QString::fromStdString(fluvane::ErrorBoxText(sentence.toStdString()));
}

}  // namespace

TFormCase ReadFormCase(const TForm1& form) {
    const auto fields = form.EntryFields();
    for (int k = 0; k < fluvane::kParameterCount; ++k) {
        const TEntryNumber number = ReadEntryNumber(fields[k]->text());
        // Fields after the first bad one are not checked.
        if (!number.IsNumber()) return {std::nullopt, std::nullopt, FieldProblem(k, number.problem)};
    }
    fluvane::TEntryTexts texts;
    for (int k = 0; k < fluvane::kParameterCount; ++k) texts[k] = fields[k]->text().toStdString();
    const char separator = fluvane::ProgramDecimalSeparator();
    fluvane::TAnalysisParameters read;
    fluvane::ReadInputs(texts, separator, read);
    return {read, fluvane::ReadBackCase(read, separator), QString()};
}
