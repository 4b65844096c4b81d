#include "textfiles/ResultFileNumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace fluvane {

namespace {

// Far beyond the exponents of any double; longer exponents are read as this.
constexpr long long kExponentCap = 1000000000;

struct TSplitNumber {
    bool negative = false;
    std::string_view integer;   // at least one digit
    std::string_view fraction;  // empty, or at least one digit after the separator
    char separator = 0;         // 0 when there is none
    long long exponent = 0;
};

bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long long CappedExponent(std::string_view digits) {
    long long exponent = 0;
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
    return exponent;
}

// "-"? digits (separator digits)? ("E" "-"? digits)?
std::optional<TSplitNumber> SplitNumber(std::string_view text) {
    TSplitNumber parts;
    if (text.starts_with('-')) {
        parts.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t exponentMark = text.find('E');
    if (exponentMark != std::string_view::npos) {
        std::string_view exponent = text.substr(exponentMark + 1);
        const bool negativeExponent = exponent.starts_with('-');
        if (negativeExponent) exponent.remove_prefix(1);
        if (!IsDigits(exponent)) return std::nullopt;
        parts.exponent = negativeExponent ? -CappedExponent(exponent) : CappedExponent(exponent);
        text = text.substr(0, exponentMark);
    }
    const std::size_t separator = text.find_first_of(".,");
    parts.integer = text.substr(0, separator);
    if (separator != std::string_view::npos) {
        parts.separator = text[separator];
        parts.fraction = text.substr(separator + 1);
        if (!IsDigits(parts.fraction)) return std::nullopt;
    }
    if (!IsDigits(parts.integer)) return std::nullopt;
    return parts;
}

// The power of ten of the first significant digit; only asked for a value that
// is not zero.
long long DecimalOrder(const TSplitNumber& parts) {
    const std::size_t firstInInteger = parts.integer.find_first_not_of('0');
    if (firstInInteger != std::string_view::npos) {
        return static_cast<long long>(parts.integer.size() - firstInInteger - 1) + parts.exponent;
    }
    return -static_cast<long long>(parts.fraction.find_first_not_of('0') + 1) + parts.exponent;
}

// from_chars reads the C form only, whatever the process's locale; a value
// beyond the double range is reported rather than given, and becomes what
// rounding it to a double would give.
double DoubleOf(std::string_view text, const TSplitNumber& parts) {
    std::string cForm(text);
    if (parts.separator != 0) std::replace(cForm.begin(), cForm.end(), parts.separator, '.');
    double value = 0;
    const std::from_chars_result result = std::from_chars(cForm.data(), cForm.data() + cForm.size(), value);
    if (result.ec != std::errc::result_out_of_range) return value;
    const double magnitude = DecimalOrder(parts) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return parts.negative ? -magnitude : magnitude;
}

std::optional<double> SpecialValue(std::string_view text) {
    if (text == "INF") return std::numeric_limits<double>::infinity();
    if (text == "-INF") return -std::numeric_limits<double>::infinity();
    if (text == "NAN") return std::numeric_limits<double>::quiet_NaN();
    return std::nullopt;
}

}  // namespace

std::optional<double> TResultFileNumbers::Read(std::string_view text) {
    if (std::optional<double> special = SpecialValue(text)) return special;
    const std::optional<TSplitNumber> parts = SplitNumber(text);
    if (!parts) return std::nullopt;
    if (parts->separator != 0) {
        if (separator_ == 0) separator_ = parts->separator;
        if (parts->separator != separator_) return std::nullopt;
    }
    return DoubleOf(text, *parts);
}

}  // namespace fluvane
