#include "ResultFile.h"

#include <fcntl.h>

#include "LineFile.h"
#include "ResultFileLines.h"

namespace fluvane {

// The name is used exactly as typed, so a relative name lands in the current
// directory. Truncation happens only once the open has succeeded, so a file that
// cannot be opened keeps its content.
bool WriteInputData(const TAnalysisParameters& parameters) {
    std::vector<std::string> lines = InputDataLines(parameters);
    int descriptor = OpenLineFile(parameters.resultFileName, O_WRONLY | O_CREAT | O_TRUNC);
    if (descriptor < 0) return false;
    WriteLinesAndClose(descriptor, lines);
    return true;
}

// Appending never creates the file: without the input section there is nothing
// for the results to belong to.
bool WriteResults(const TAnalysisParameters& parameters, const TFlowSolution& solution,
                  SolveOutcome outcome) {
    std::vector<std::string> lines = ResultLines(solution, outcome);
    int descriptor = OpenLineFile(parameters.resultFileName, O_WRONLY | O_APPEND);
    if (descriptor < 0) return false;
    WriteLinesAndClose(descriptor, lines);
    return true;
}

}  // namespace fluvane
