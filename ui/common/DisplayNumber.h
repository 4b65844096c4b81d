#pragma once
// Numbers as the window shows them: with the program's decimal separator,
// like the form's entry fields.

#include <QString>

// The value with up to significantDigits digits, in the program's decimal form.
QString DisplayNumber(double value, int significantDigits);

// A number written with "." as it reads with the program's decimal separator.
QString WithProgramSeparator(QString text);
