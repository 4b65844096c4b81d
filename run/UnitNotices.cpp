/*
 * Reads the word written after each value of a data file and, without changing the value, warns
 * when that word is a known unit other than the input's own. ValueAndUnit splits a line at its
 * first "=" into the value word and the next word. UnitNotice checks that word against the unit
 * table and the input's quantity. UnitNotices collects one notice per line it looks at.
 */
#include "run/UnitNotices.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/Errors.h"
#include "engine/ParameterNames.h"
#include "run/UnitsOfMeasure.h"
#include "textfiles/ParseNumber.h"

namespace fluvane {

namespace {

// Only spaces separate words; a tab stays part of the word.
constexpr char kBlank = ' ';

struct TValueAndUnit {
    std::string value;  // as the reader takes it
    std::string unit;   // the first word after it, without enclosing brackets
};

std::string_view SkipBlanks(std::string_view text) {
    const std::size_t start = text.find_first_not_of(kBlank);
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(kBlank)); }

// "(mm)" and "[mm]" name mm; a comma or semicolon after a word is punctuation.
std::string_view WithoutBrackets(std::string_view word) {
    while (!word.empty() && (word.back() == ',' || word.back() == ';')) word.remove_suffix(1);
    // Brackets are removed only when a matching pair encloses the whole word, after trailing
    // commas and semicolons go. So "(mm)," gives mm, while "(mm" stays as it is.
    if (word.size() >= 2 && ((word.front() == '(' && word.back() == ')') || (word.front() == '[' && word.back() == ']'))) {
        word = word.substr(1, word.size() - 2);
    }
    return word;
}

// For "H = 0.254 mm" the value is "0.254" and the unit "mm". A line without "=" gives nothing and
// so no notice.
std::optional<TValueAndUnit> ValueAndUnit(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view value = FirstWord(SkipBlanks(line.substr(equals + 1)));
    const std::string_view rest = SkipBlanks(SkipBlanks(line.substr(equals + 1)).substr(value.size()));
    return TValueAndUnit{std::string(value), std::string(WithoutBrackets(FirstWord(rest)))};
}

// Uses twelve significant digits, with the point swapped for decimalSeparator, so 0.0254 with ','
// prints as 0,0254.
std::string Number(double value, char decimalSeparator) {
    std::ostringstream text;
    text.imbue(std::locale::classic());  // no thousands separators, whatever the program's locale
    text.precision(12);
    text << value;
    std::string number = text.str();
    std::replace(number.begin(), number.end(), '.', decimalSeparator);
    return number;
}

// A value that ParseNumber refuses with an EFluvaneError, or that is not finite, gives no notice
// for its line.
std::optional<double> NumberOf(const std::string& text, char decimalSeparator) {
    try {
        const double value = static_cast<double>(ParseNumber(text, decimalSeparator));
        if (std::isfinite(value)) return value;
    } catch (const EFluvaneError&) {
    }
    return std::nullopt;
}

std::optional<std::string> UnitNotice(int k, const TValueAndUnit& written, char decimalSeparator) {
    const std::optional<TUnitOfMeasure> unit = UnitByName(written.unit);
    if (!unit) return std::nullopt;
    const std::optional<double> value = NumberOf(written.value, decimalSeparator);
    if (!value) return std::nullopt;
    const TParameterName& name = kParameterNames[k];
    const Quantity quantity = QuantityOfInput(k);
    const bool pureNumber = quantity == Quantity::None;
    // The input's own unit needs no notice. A pure number skips this test, so any known unit after
    // it is noticed.
    if (!pureNumber && unit->name == name.unit) return std::nullopt;
    // A unit with the same quantity and a factor of 1 is the same unit; for example, "cm^2" after
    // an area read in cm².
    if (unit->quantity == quantity && unit->toProgramUnit == 1) return std::nullopt;  // another spelling of it

    const std::string head = "Notice: line " + std::to_string(k + 1) + ", " + name.label + " " + name.symbol + ": \"" +
                             written.value + " " + written.unit + "\" is read as ";
    if (pureNumber) return head + "the pure number " + written.value + "; " + name.symbol + " has no unit.";
    const std::string readAs = head + written.value + " " + name.unit + "; ";
    if (unit->quantity != quantity) {
        return readAs + written.unit + " is not a unit of " + QuantityName(quantity) + ".";
    }
    // For example, "0.254 mm" for the slot gap: 0.254 × 0.1 gives "would be 0.0254 cm".
    return readAs + written.value + " " + written.unit + " would be " +
           Number(*value * unit->toProgramUnit, decimalSeparator) + " " + name.unit + ".";
}

}  // namespace

std::vector<std::string> UnitNotices(const TDataLines& lines, char decimalSeparator,
                                     const std::array<bool, kParameterCount>& used) {
    std::vector<std::string> notices;
    for (int k = 0; k < kParameterCount; ++k) {
        // Unused lines are skipped before their text is split.
        if (!used[k]) continue;
        const std::optional<TValueAndUnit> written = ValueAndUnit(lines[k]);
        if (!written) continue;
        if (std::optional<std::string> notice = UnitNotice(k, *written, decimalSeparator)) notices.push_back(*notice);
    }
    return notices;
}

std::vector<std::string> UnitNotices(const TDataLines& lines, char decimalSeparator) {
    std::array<bool, kParameterCount> all;
    all.fill(true);
    return UnitNotices(lines, decimalSeparator, all);
}

}  // namespace fluvane
