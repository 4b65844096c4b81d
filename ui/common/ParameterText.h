#pragma once
// How the window names the fourteen inputs outside the form: captions with
// symbol and unit, and a value with its symbol for notes and readouts.

#include <QString>

// "Cavity taper factor   γ (-)": the caption of a dialog row or list entry.
QString ParameterCaption(int index);

// "Cavity taper factor γ (-)": the title of a plot axis.
QString ParameterAxisTitle(int index);

// "γ = 0.12", "Lend = 2.45 cm": the value for people to read, with up to six
// significant digits in the program's decimal form.
QString ParameterValueText(int index, double value);
