/*
 * Solves a case with the values a study would read back from its own full-precision texts: every
 * input through ReadBackCase, or only the listed inputs through WrittenValue.
 */
#include "study/WrittenCase.h"

#include "engine/Errors.h"
#include "run/CalculationRun.h"
#include "textfiles/ParseNumber.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {

double WrittenValue(double value, char decimalSeparator) {
    try {
        // Writes the value at full precision with the separator, parses it back and stores it as
        // an entry would; any read-back failure keeps the value as given.
        return StoredEntryValue(ParseNumber(FullPrecisionEntryText(value, decimalSeparator), decimalSeparator));
    } catch (const EFluvaneError&) {
        return value;
    }
}

TWrittenCase SolveAsWritten(const TAnalysisParameters& parameters, char decimalSeparator, TFlowSolution& workspace) {
    // ReadBackCase can throw, and it does so before anything is solved.
    TWrittenCase written{ReadBackCase(parameters, decimalSeparator), {}};
    written.figures = SolveCase(written.parameters, workspace);
    return written;
}

TWrittenCase SolveAsWritten(const TAnalysisParameters& parameters, std::initializer_list<int> writtenInputs,
                            char decimalSeparator, TFlowSolution& workspace) {
    TWrittenCase written{parameters, {}};
    for (int input : writtenInputs) {
        // Each listed input is an index into kParameterFields, so it must be a valid one.
        double& value = written.parameters.*kParameterFields[input];
        value = WrittenValue(value, decimalSeparator);
    }
    written.figures = SolveCase(written.parameters, workspace);
    return written;
}

}  // namespace fluvane
