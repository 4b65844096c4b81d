#include "ui/common/EntryNumber.h"

#include "run/CalculationRun.h"
#include "engine/Errors.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ParseNumber.h"
#include "textfiles/ShortestNumber.h"

// A text too large for a double is the overflow a run reports when it stores it.
TEntryNumber ReadEntryNumber(const QString& text) {
    try {
        return {fluvane::StoredEntryValue(fluvane::ParseNumber(text.toStdString(), fluvane::ProgramDecimalSeparator())), QString()};
    } catch (const fluvane::EFluvaneError& error) {
        return {0, QString::fromStdString(error.message())};
    }
}

QString FullPrecisionText(double value) {
    return QString::fromStdString(fluvane::FullPrecisionEntryText(value, fluvane::ProgramDecimalSeparator()));
}
