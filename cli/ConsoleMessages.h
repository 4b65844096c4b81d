#pragma once
// What a run reports, on the console: every message, error and notice as one
// line on standard error, and the summary lines of a finished run on standard
// output, or on standard error when standard output is the result file itself.

#include "run/CalculationRun.h"

namespace fluvane::cli {

enum class SummaryStream { StandardOutput, StandardError };

class TConsoleMessages : public TRunMessages {
public:
    // The summary lines are written with the run's decimal separator.
    TConsoleMessages(const TFlowSolution& solution, SummaryStream summaryStream, char decimalSeparator)
        : solution_(solution), summaryStream_(summaryStream), decimalSeparator_(decimalSeparator) {}

    void ShowMessage(const std::string& text) override;
    void ShowErrorMessage(const std::string& text) override;
    // The text and its gloss on one line.
    void ShowGlossedErrorMessage(const std::string& text, const std::string& gloss) override;
    void ShowNotice(const std::string& text) override;
    void ShowFinish(SolveOutcome outcome) override;

private:
    const TFlowSolution& solution_;
    SummaryStream summaryStream_;
    char decimalSeparator_;
};

}  // namespace fluvane::cli
