#include "study/WrittenCase.h"

#include "engine/Errors.h"
#include "run/CalculationRun.h"
#include "textfiles/NumberText.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {

double WrittenValue(double value) {
    try {
        return StoredEntryValue(ParseNumber(FullPrecisionEntryText(value)));
    } catch (const EFluvaneError&) {
        return value;
    }
}

TWrittenCase SolveAsWritten(const TAnalysisParameters& parameters, TFlowSolution& workspace) {
    TWrittenCase written{ReadBackCase(parameters), {}};
    written.figures = SolveCase(written.parameters, workspace);
    return written;
}

TWrittenCase SolveAsWritten(const TAnalysisParameters& parameters, std::initializer_list<int> writtenInputs,
                            TFlowSolution& workspace) {
    TWrittenCase written{parameters, {}};
    for (int input : writtenInputs) {
        double& value = written.parameters.*kParameterFields[input];
        value = WrittenValue(value);
    }
    written.figures = SolveCase(written.parameters, workspace);
    return written;
}

}  // namespace fluvane
