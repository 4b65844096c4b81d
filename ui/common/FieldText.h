#pragma once
// Texts the program writes into a field (a loaded case, a data file, the fluid
// dialog), as opposed to what the user types: a full-precision value is wider
// than its field, so the field shows its start, where the leading digits are,
// and its tooltip the whole text.

#include <QString>

class QLineEdit;

void FillField(QLineEdit& field, const QString& text);

// The field's tooltip follows its text from now on, typed or filled.
void ShowWholeTextAsToolTip(QLineEdit& field);
