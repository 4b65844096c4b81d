/*
 * Formats a number to the given significant digits and swaps each '.' for the program's decimal
 * separator.
 */
#include "ui/common/DisplayNumber.h"

#include "textfiles/DecimalSeparator.h"

QString DisplayNumber(double value, int significantDigits) {
    return WithProgramSeparator(QString::number(value, 'g', significantDigits));
}

QString WithProgramSeparator(QString text) {
    return text.replace(u'.', QChar::fromLatin1(fluvane::ProgramDecimalSeparator()));
}
