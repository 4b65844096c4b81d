#include "textfiles/ResultFile.h"

#include <fcntl.h>

#include "textfiles/FileReplacement.h"
#include "textfiles/LineFile.h"
#include "textfiles/ResultFileLines.h"

namespace fluvane {

// The name is used exactly as typed, so a relative name lands in the current
// directory. The open that tests the name empties nothing: a file that cannot
// be opened keeps its content, and one that can is replaced whole only once its
// new content is ready.
bool WriteInputData(const TAnalysisParameters& parameters, char decimalSeparator,
                    std::vector<std::string>* inputSection) {
    std::vector<std::string> lines = InputDataLines(parameters, decimalSeparator);
    const std::string& name = parameters.resultFileName;
    int descriptor = OpenLineFile(name, O_WRONLY | O_CREAT);
    if (descriptor < 0) return false;
    if (!ReplaceFileContent(descriptor, name, lines)) {
        EmptyRegularFile(descriptor);
        WriteLinesAndClose(descriptor, lines);
    }
    if (inputSection != nullptr) *inputSection = std::move(lines);
    return true;
}

// Appending never creates the file: without the input section there is nothing
// for the results to belong to. With the run's own input section at hand, the
// file is replaced whole by that section and the results, so that it never
// holds the results of one run after the inputs of another.
bool WriteResults(const TAnalysisParameters& parameters, const TFlowSolution& solution, SolveOutcome outcome,
                  char decimalSeparator, const std::vector<std::string>* inputSection) {
    const std::vector<std::string> lines = ResultLines(solution, outcome, decimalSeparator);
    const std::string& name = parameters.resultFileName;
    int descriptor = OpenLineFile(name, O_WRONLY | O_APPEND);
    if (descriptor < 0) return false;
    if (inputSection != nullptr) {
        std::vector<std::string> wholeFile = *inputSection;
        wholeFile.insert(wholeFile.end(), lines.begin(), lines.end());
        if (ReplaceFileContent(descriptor, name, wholeFile)) return true;
    }
    WriteLinesAndClose(descriptor, lines);
    return true;
}

}  // namespace fluvane
