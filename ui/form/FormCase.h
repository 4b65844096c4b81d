#pragma once
// The case the form shows, for the studies: the fourteen fields read by the
// run's own rules, or a message naming the field that holds a text that is
// not a number.

#include <QString>
#include <optional>

#include "engine/AnalysisParameters.h"

class TForm1;

struct TFormCase {
    // The values as a run reads the fields now.
    std::optional<fluvane::TAnalysisParameters> shown;
    // Read back from its full-precision texts (ReadBackCase), so that every
    // case a study solves around it is one the fields can hold exactly.
    std::optional<fluvane::TAnalysisParameters> parameters;
    QString problem;  // why there is none
};

TFormCase ReadFormCase(const TForm1& form);

// The case's own entrance pressure in MPa to two digits, a cap to start
// from; empty when the case does not converge.
QString EntrancePressureCapText(const fluvane::TAnalysisParameters& parameters);
