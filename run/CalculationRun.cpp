/*
 * Drives one calculation run: it parses the entry texts, reports notices about impossible inputs,
 * writes the input section, solves, writes the results, and turns any thrown error into an
 * error-box message. RunCalculation wraps RunSteps and shares with it the index of the field being
 * read, so an error thrown while parsing can be glossed with the field it came from. ReadInputs
 * and FullPrecisionEntryTexts map between texts and parameters through the same field table, and
 * ReadBackCase chains the two.
 */
#include "run/CalculationRun.h"

#include <cmath>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "run/InputNotices.h"
#include "run/MessageGlosses.h"
#include "run/ProcessGuards.h"
#include "textfiles/ParseNumber.h"
#include "textfiles/ResultFile.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {

namespace {

RunOutcome FileNotOpened(TRunMessages& messages) {
    messages.ShowMessage(kFileCannotOpenMessage);
    return RunOutcome::ResultFileNotOpened;
}

// Steps 1 to 5. A result file that cannot be opened ends the run: nothing is
// analysed for a file that was never written, and nothing is appended to a file
// that holds another run's input section. The results are written together
// with this run's own input section, so a run writing the same file meanwhile
// cannot leave them after its inputs.
RunOutcome RunSteps(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                    TFlowSolution& solution, TRunMessages& messages, TIterationHistory* history,
                    std::optional<int>& fieldBeingRead) {
    ReadInputs(texts, decimalSeparator, parameters, fieldBeingRead);
    // Notices are shown before the input section is written and never stop the run.
    for (const std::string& notice : ImpossibleInputNotices(parameters, decimalSeparator)) {
        messages.ShowNotice(notice);
    }
    std::vector<std::string> inputSection;
    if (!WriteInputData(parameters, decimalSeparator, &inputSection)) return FileNotOpened(messages);
    const SolveOutcome outcome = SolveManifold(parameters, solution, history);
    // The not-converged message comes before the results are written, and the results are still
    // written and reported.
    if (outcome == SolveOutcome::NotConverged) messages.ShowMessage(kNotConvergedMessage);
    if (!WriteResults(parameters, solution, outcome, decimalSeparator, &inputSection)) return FileNotOpened(messages);
    messages.ShowFinish(outcome);
    return outcome == SolveOutcome::Converged ? RunOutcome::Converged : RunOutcome::NotConverged;
}

}  // namespace

double StoredEntryValue(long double value) {
    const double stored = static_cast<double>(value);
    // A value beyond the double range narrows to infinity, which is raised as an overflow instead
    // of being stored.
    if (std::isinf(stored)) throw EOverflow();
    return stored;
}

std::string ErrorBoxText(const std::string& message) {
    // The byte is read as unsigned so that non-ASCII bytes count above '.'; e.g. "Bad value" gains
    // a full stop, while a text ending in "!" or "." keeps its ending.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

void ReadInputs(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                std::optional<int>& fieldBeingRead) {
    for (int k = 0; k < kParameterCount; ++k) {
        // Set before the parse, so if it throws the index still names the failing field for
        // RunCalculation's gloss; earlier fields keep their new values.
        fieldBeingRead = k;
        // kParameterFields maps each text index to its member of TAnalysisParameters.
        parameters.*kParameterFields[k] = StoredEntryValue(ParseNumber(texts[k], decimalSeparator));
    }
    // Cleared so that an error raised later in the run is not blamed on an input field.
    fieldBeingRead.reset();
    // The last text is the file name, copied as typed without parsing.
    parameters.resultFileName = texts[kParameterCount];
}

void ReadInputs(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters) {
    std::optional<int> fieldBeingRead;
    ReadInputs(texts, decimalSeparator, parameters, fieldBeingRead);
}

TEntryTexts FullPrecisionEntryTexts(const TAnalysisParameters& parameters, char decimalSeparator) {
    TEntryTexts texts;
    for (int k = 0; k < kParameterCount; ++k) {
        texts[k] = FullPrecisionEntryText(parameters.*kParameterFields[k], decimalSeparator);
    }
    texts[kParameterCount] = parameters.resultFileName;
    return texts;
}

TAnalysisParameters ReadBackCase(const TAnalysisParameters& parameters, char decimalSeparator) {
    TAnalysisParameters read;
    // Parses into a fresh case, so the caller's parameters stay untouched even if a parse throws.
    ReadInputs(FullPrecisionEntryTexts(parameters, decimalSeparator), decimalSeparator, read);
    return read;
}

RunOutcome RunCalculation(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                          TFlowSolution& solution, TRunMessages& messages, TIterationHistory* history) {
    std::optional<int> fieldBeingRead;
    try {
        return RunSteps(texts, decimalSeparator, parameters, solution, messages, history, fieldBeingRead);
    } catch (const EFluvaneError& error) {
        const std::string text = ErrorBoxText(error.message());
        messages.ShowGlossedErrorMessage(text, MessageGloss(text, fieldBeingRead));
    } catch (const std::bad_alloc&) {
        messages.ShowErrorMessage(ErrorBoxText(kOutOfMemoryMessage));
    } catch (const std::exception& error) {
        messages.ShowErrorMessage(ErrorBoxText(error.what()));
    }
    // Every caught error ends the run here, with nothing further written.
    return RunOutcome::EndedByError;
}

}  // namespace fluvane
