#pragma once
// A case as it comes back once written where a run reads it, a data file or
// the form's fields, and its figures: the texts hold each value at full
// precision, and reading a text back may land one unit in the last place
// away (run/CalculationRun.h, ReadBackCase). A study solves the case as
// written, so that running the file or the form gives its figures again.

#include <initializer_list>

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"
#include "study/CaseFigures.h"

namespace fluvane {

struct TWrittenCase {
    TAnalysisParameters parameters;  // as read back
    TCaseFigures figures;            // of that case
};

// A value as its full-precision entry text (with decimalSeparator) reads back;
// the value itself when that text would not read back (a value within a unit
// in the last place of the largest double may come back too large for one).
double WrittenValue(double value, char decimalSeparator);

// Every input written, as in a data file, and solved in workspace. Throws the
// error a run reports for a value it cannot read back (EConvertError for a
// value that is not finite, EOverflow). The texts use decimalSeparator, the one
// the study took when it started.
TWrittenCase SolveAsWritten(const TAnalysisParameters& parameters, char decimalSeparator, TFlowSolution& workspace);

// Only the inputs listed written (WrittenValue), as when a case is loaded
// into some of the form's fields; the others kept as they are.
TWrittenCase SolveAsWritten(const TAnalysisParameters& parameters, std::initializer_list<int> writtenInputs,
                            char decimalSeparator, TFlowSolution& workspace);

}  // namespace fluvane
