#pragma once
// Every conversion between numbers and text: the fixed and general formats of
// the result file, integers, right alignment, and the parsing of entry texts.
// All use the one program-wide decimal separator and no thousands separator.

#include <cstdint>
#include <string>

namespace fluvane {

// The decimal point for writing and reading. "." until set from the locale.
extern char decimalSeparator;

// The user's locale's decimal separator if it is exactly one byte, else ".".
char LocaleDecimalSeparator();

// Sets decimalSeparator from the user's locale (at start and on a settings change).
void RefreshDecimalSeparator();

// The value as 0.d1d2d3… × 10^exponent; two reserved exponents mark infinity and NaN.
struct TDecimalForm {
    static constexpr std::int16_t kInfinityExponent = 0x7FFF;
    static constexpr std::int16_t kNaNExponent = -0x8000;
    bool negative = false;
    std::int16_t exponent = 0;
    std::string digits;  // at most 18, no leading or trailing "0"; empty for zero
};

TDecimalForm ToDecimalForm(long double value, int precision, int decimals);
std::string FormatFixed(long double value, int precision, int digits);
std::string FormatGeneral(long double value, int precision, int digits);
std::string IntegerText(std::int32_t n);
std::string PadLeft(const std::string& text, int width);

// The number the text stands for, in extended precision; EConvertError if it is
// not a number by the entry-field rules.
long double ParseNumber(const std::string& text);

}  // namespace fluvane
