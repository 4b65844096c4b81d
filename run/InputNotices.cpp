/*
 * Builds one user notice for each negative input among the fourteen. It reads each input through
 * its field pointer in entry order and names it by its label, symbol and unit.
 */
#include "run/InputNotices.h"

#include <cctype>

#include "engine/ParameterNames.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {

namespace {

// Entry-field index of the taper factor, the one input allowed to be negative.
constexpr int kTaperFactorIndex = 1;

// "Slot gap" → "a slot gap", "End slot length" → "an end slot length".
std::string WithArticle(const std::string& label) {
    std::string words = label;
    words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    // Only the first letter, once lowered, decides the article.
    const bool vowel = std::string("aeiou").find(words[0]) != std::string::npos;
    return (vowel ? "an " : "a ") + words;
}

std::string NegativeInputNotice(const TParameterName& name, double value, char decimalSeparator) {
    // A unit of "-" marks a pure number, which is printed without a unit.
    const std::string unit = std::string(name.unit) == "-" ? "" : std::string(" ") + name.unit;
    return std::string("Notice: ") + name.label + " " + name.symbol + " = " + FullPrecisionEntryText(value, decimalSeparator) + unit +
           " is negative; " + WithArticle(name.label) + " must be positive.";
}

}  // namespace

std::vector<std::string> ImpossibleInputNotices(const TAnalysisParameters& parameters, char decimalSeparator) {
    std::vector<std::string> notices;
    for (int k = 0; k < kParameterCount; ++k) {
        const double value = parameters.*kParameterFields[k];
        // Only value < 0 gives a notice: zero passes, and so does NaN, because it compares false.
        if (k != kTaperFactorIndex && value < 0) notices.push_back(NegativeInputNotice(kParameterNames[k], value, decimalSeparator));
    }
    return notices;
}

}  // namespace fluvane
