/*
 * Parses the command-line forms of sweep and bounds axes and checks lists of them. Text NAME=… is
 * split at the first '='. The name is looked up among the parameters' short names, or kept as
 * written for named axes. The values are read either as START:STOP:COUNT, evenly spaced with
 * decimal-rounded inner values, or as a comma list. Every malformed part throws EStudyInputError
 * quoting the text, and CheckSweepAxes and CheckBoundsAxes reject repeated inputs and oversized
 * grids.
 */
#include "study/SweepAxes.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/ParameterNames.h"

namespace fluvane {

namespace {

constexpr const char* kSweepForms = "NAME=START:STOP:COUNT or NAME=V1,V2,...";
constexpr const char* kBoundsForm = "NAME=LOW:HIGH";

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Always gives at least one part: empty text gives one empty part, and "1,,2" gives "1", "" and
// "2". When end is npos, substr takes the rest, since the length exceeds what remains.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

struct TNamedText {
    int parameter;
    std::string_view valueText;
};

// Splits at the first '=', so the value text may hold further '='; forms is used only in the
// message.
TNamedText SplitName(std::string_view axisText, const char* forms) {
    const std::size_t equals = axisText.find('=');
    if (equals == std::string_view::npos) {
        throw EStudyInputError(Quoted(axisText) + " is not of the form " + forms);
    }
    const std::string_view name = axisText.substr(0, equals);
    const std::optional<int> parameter = ParameterIndexByShortName(name);
    if (!parameter) {
        throw EStudyInputError("unknown input " + Quoted(name) + " in " + Quoted(axisText) +
                              "; the inputs are: " + ValidInputNames());
    }
    return {*parameter, axisText.substr(equals + 1)};
}

std::size_t ParseCount(std::string_view text, std::string_view axisText) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The end test refuses trailing text such as "5x"; 0 is refused, and so is any count above
    // kMostSweepCases, so a single axis never exceeds the case limit.
    if (error != std::errc() || end != text.data() + text.size() || count == 0 || count > kMostSweepCases) {
        throw EStudyInputError("COUNT " + Quoted(text) + " in " + Quoted(axisText) +
                              " is not a whole number from 1 to " + std::to_string(kMostSweepCases));
    }
    return count;
}

}  // namespace

// The first value is START and the last STOP itself, so both ends are
// exactly as given; the others are what the user would type.
std::vector<double> EvenlySpacedValues(double start, double stop, std::size_t count) {
    // A count of one gives START alone and ignores STOP.
    if (count == 1) return {start};
    std::vector<double> values(count);
    values[0] = start;
    for (std::size_t k = 1; k + 1 < count; ++k) {
        // Each inner value is computed afresh from START in long double rather than by repeated
        // steps, so errors do not pile up; a value such as 3/10, not exact in long double, can
        // come out as the double written 0.3.
        values[k] = ShortestDecimalNear(start + (static_cast<long double>(stop) - start) * k / (count - 1));
    }
    values[count - 1] = stop;
    return values;
}

// Tries 1, 2, … significant digits; 17 always give the double nearest the value.
double ShortestDecimalNear(long double value) {
    const double nearest = static_cast<double>(value);
    // Zero gives a zero tolerance, and an infinite or NaN double has no decimal form, so both
    // return unchanged.
    if (value == 0 || !std::isfinite(nearest)) return nearest;
    const long double tolerance = kGridValueTolerance * std::fabs(value);
    char text[64];
    // Scientific format with digits − 1 decimals writes exactly that many significant digits: one
    // digit writes "3e-01". The first text within the relative tolerance wins, so the fewest
    // digits are kept.
    for (int digits = 1; digits < 17; ++digits) {
        const std::to_chars_result written =
            std::to_chars(text, text + sizeof text, nearest, std::chars_format::scientific, digits - 1);
        double decimal = 0;
        std::from_chars(text, written.ptr, decimal);
        if (std::fabs(static_cast<long double>(decimal) - value) <= tolerance) return decimal;
    }
    return nearest;
}

std::string ValidInputNames() {
    std::string names;
    for (const TParameterName& name : kParameterNames) {
        if (!names.empty()) names += ' ';
        names += name.shortName;
    }
    return names;
}

double ParseStudyNumber(std::string_view text, std::string_view what) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts "inf" and "nan", which isfinite then refuses; a value beyond the double
    // range gives an error code.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw EStudyInputError(Quoted(text) + " in " + std::string(what) +
                              " is not a number (numbers are written with \".\" as the decimal point)");
    }
    return value;
}

namespace {

// START:STOP:COUNT or V1,V2,…
std::vector<double> SweepValues(std::string_view valueText, std::string_view axisText) {
    const std::string where = Quoted(axisText);
    // Any ':' selects the range form, so a list holding a ':' is reported as a malformed range.
    if (valueText.find(':') != std::string_view::npos) {
        const std::vector<std::string_view> parts = Split(valueText, ':');
        if (parts.size() != 3) {
            throw EStudyInputError(where + " is not of the form NAME=START:STOP:COUNT");
        }
        const double start = ParseStudyNumber(parts[0], where);
        const double stop = ParseStudyNumber(parts[1], where);
        return EvenlySpacedValues(start, stop, ParseCount(parts[2], axisText));
    }
    std::vector<double> values;
    // The list keeps order and duplicates as given; an empty item, as from a trailing comma,
    // throws.
    for (std::string_view item : Split(valueText, ',')) values.push_back(ParseStudyNumber(item, where));
    return values;
}

}  // namespace

TSweepAxis ParseSweepAxis(std::string_view axisText) {
    const TNamedText named = SplitName(axisText, kSweepForms);
    return {named.parameter, SweepValues(named.valueText, axisText)};
}

TNamedSweepAxis ParseNamedSweepAxis(std::string_view axisText) {
    const std::size_t equals = axisText.find('=');
    // The name is kept as raw text rather than looked up; only an empty name is refused here, and
    // CheckGeneralSweepAxes checks the rest.
    if (equals == std::string_view::npos || equals == 0) {
        throw EStudyInputError(Quoted(axisText) + " is not of the form " + kSweepForms);
    }
    return {std::string(axisText.substr(0, equals)), SweepValues(axisText.substr(equals + 1), axisText)};
}

TBoundsAxis ParseBoundsAxis(std::string_view axisText) {
    const TNamedText named = SplitName(axisText, kBoundsForm);
    const std::string where = Quoted(axisText);
    const std::vector<std::string_view> parts = Split(named.valueText, ':');
    if (parts.size() != 2) throw EStudyInputError(where + " is not of the form " + kBoundsForm);
    TBoundsAxis axis{named.parameter, ParseStudyNumber(parts[0], where), ParseStudyNumber(parts[1], where)};
    // Equal bounds are refused too, so every span is positive.
    if (!(axis.low < axis.high)) throw EStudyInputError("LOW must be less than HIGH in " + where);
    return axis;
}

namespace {

void CheckNamedOnce(const std::vector<int>& parameters) {
    std::set<int> seen;
    for (int parameter : parameters) {
        // The first repeat, in axis order, throws.
        if (!seen.insert(parameter).second) {
            throw EInputGivenTwice(parameter, std::string("input \"") + kParameterNames[parameter].shortName +
                                                 "\" is given more than once");
        }
    }
}

}  // namespace

void CheckSweepAxes(const std::vector<TSweepAxis>& axes) {
    std::vector<int> parameters;
    std::size_t cases = 1;
    for (const TSweepAxis& axis : axes) {
        parameters.push_back(axis.parameter);
        cases *= axis.values.size();  // each factor ≤ kMostSweepCases, so no wrap before the test
        if (cases > kMostSweepCases) {
            throw EStudyInputError("the sweep has more than " + std::to_string(kMostSweepCases) + " cases");
        }
    }
    // The case count is tested first, so an oversized grid is reported even when an input also
    // repeats.
    CheckNamedOnce(parameters);
}

void CheckBoundsAxes(const std::vector<TBoundsAxis>& axes) {
    std::vector<int> parameters;
    for (const TBoundsAxis& axis : axes) parameters.push_back(axis.parameter);
    CheckNamedOnce(parameters);
}

}  // namespace fluvane
