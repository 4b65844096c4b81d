/*
 * Reports a run on the console: every message, error and notice becomes one escaped line on
 * standard error through WriteMessageLine. ShowFinish formats the entrance-pressure and uniformity
 * lines from the solution it holds by reference, so it must be called only after the solve has
 * filled that solution.
 */
#include "cli/ConsoleMessages.h"

#include <iostream>

#include "cli/ConsoleOutput.h"
#include "textfiles/ResultFileLines.h"

namespace fluvane::cli {

void TConsoleMessages::ShowMessage(const std::string& text) { WriteMessageLine(text); }

void TConsoleMessages::ShowErrorMessage(const std::string& text) { WriteMessageLine(text); }

void TConsoleMessages::ShowGlossedErrorMessage(const std::string& text, const std::string& gloss) {
    WriteMessageLine(gloss.empty() ? text : text + " " + gloss);
}

void TConsoleMessages::ShowNotice(const std::string& text) { WriteMessageLine(text); }

void TConsoleMessages::ShowFinish(SolveOutcome) {
    const std::string pressure = EntrancePressureLine(solution_, decimalSeparator_);
    const std::string uniformity = UniformityLine(solution_, decimalSeparator_);
    if (summaryStream_ == SummaryStream::StandardError) {
        WriteMessageLine(pressure);
        WriteMessageLine(uniformity);
        return;
    }
    // On standard output the lines go through std::cout unescaped, after anything already buffered
    // there.
    std::cout << pressure << '\n' << uniformity << '\n';
}

}  // namespace fluvane::cli
