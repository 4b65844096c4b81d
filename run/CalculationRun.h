#pragma once
// The calculation run: fifteen entry texts in, result file out. The window and
// the command line supply the texts and the decimal separator, and show what
// the run reports through TRunMessages. The separator is a value the caller
// takes once (ProgramDecimalSeparator) when the run or study starts: every
// text the run reads or writes uses it, whatever the locale does meanwhile.

#include <array>
#include <optional>
#include <string>

#include "engine/AnalysisParameters.h"
#include "engine/SolveManifold.h"
#include "engine/FlowSolution.h"

namespace fluvane {

using TEntryTexts = std::array<std::string, kParameterCount + 1>;

class TRunMessages {
public:
    virtual ~TRunMessages() = default;
    // The message box: one text, an OK button, no icon.
    virtual void ShowMessage(const std::string& text) = 0;
    // The error box, with the text already passed through ErrorBoxText.
    virtual void ShowErrorMessage(const std::string& text) = 0;
    // The error that ended the run, with a short English gloss of its message
    // (MessageGloss; empty when it has none). The error box shows the text
    // alone; the console and the status bar add the gloss.
    virtual void ShowGlossedErrorMessage(const std::string& text, const std::string& /*gloss*/) {
        ShowErrorMessage(text);
    }
    // The finish step, told whether the solve converged.
    virtual void ShowFinish(SolveOutcome outcome) = 0;
    // One notice about an input no die or fluid can have (ImpossibleInputNotices),
    // told once the inputs are read and before the result file is written. The
    // run goes on as usual; showing it is up to the display.
    virtual void ShowNotice(const std::string& /*text*/) {}
};

enum class RunOutcome {
    Converged,            // file written, finish step shown
    NotConverged,         // file written and marked, finish step shown
    EndedByError,         // conversion, arithmetic or I/O error shown in the error box
    ResultFileNotOpened,  // "File can not open!" shown, run ended there
};

// The error's message with "." appended when it is not empty and its last byte
// has a greater code than ".".
std::string ErrorBoxText(const std::string& message);

// An entry value as a run stores it: one too large for a double is an overflow
// (EOverflow); one too small becomes a subnormal or zero.
double StoredEntryValue(long double value);

// Parses texts 1–14 into the parameters one by one (a failing text leaves it and
// the later ones unchanged) and copies text 15 into resultFileName.
void ReadInputs(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters);
// The same; while a text is read, fieldBeingRead holds its index (0 … 13), and
// nothing once all are read, so that an error can name the field it came from.
void ReadInputs(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                std::optional<int>& fieldBeingRead);

// The case's values as entry texts at full precision (the shortest text of
// each double, with decimalSeparator); text 15 is the case's result file name.
TEntryTexts FullPrecisionEntryTexts(const TAnalysisParameters& parameters, char decimalSeparator);

// The case as a run reads it from those texts. Reading entry texts is not
// always correctly rounded, so a value may come back one unit in its last
// place away; what comes back then reads back as itself. EConvertError for a
// value that is not finite.
TAnalysisParameters ReadBackCase(const TAnalysisParameters& parameters, char decimalSeparator);

// history, when given, receives what each sweep of the solve started from and left.
RunOutcome RunCalculation(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                          TFlowSolution& solution, TRunMessages& messages,
                          TIterationHistory* history = nullptr);

}  // namespace fluvane
