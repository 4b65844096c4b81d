#pragma once
// Numbers typed the way the entry fields take them: the program's decimal
// separator, no thousands separators, stored as a double as a run stores
// them. The study dialogs read their own fields and the form's by these rules.

#include <QString>

struct TEntryNumber {
    double value = 0;
    QString problem;  // the run's message for a text it cannot store; empty when it can

    bool IsNumber() const { return problem.isEmpty(); }
};

TEntryNumber ReadEntryNumber(const QString& text);

// The text an entry field holds for the value at full precision: the
// shortest that reads back, with the program's decimal separator.
QString FullPrecisionText(double value);
