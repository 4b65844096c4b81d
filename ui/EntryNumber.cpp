#include "EntryNumber.h"

#include <cmath>

#include "Errors.h"
#include "NumberText.h"
#include "ShortestNumber.h"

// A text too large for a double is the overflow a run reports when it stores it.
TEntryNumber ReadEntryNumber(const QString& text) {
    try {
        const double value = static_cast<double>(fluvane::ParseNumber(text.toStdString()));
        if (std::isinf(value)) return {0, QString::fromStdString(fluvane::EOverflow().message())};
        return {value, QString()};
    } catch (const fluvane::EFluvaneError& error) {
        return {0, QString::fromStdString(error.message())};
    }
}

QString FullPrecisionText(double value) { return QString::fromStdString(fluvane::FullPrecisionEntryText(value)); }
