#pragma once
// Numbers as the result file writes them: the fixed and general formats,
// integers and right alignment. The decimal separator is the caller's (the one
// its run took when it started); there is never a thousands separator.

#include <cstdint>
#include <string>

namespace fluvane {

// digits decimals after the separator, at most precision significant digits;
// scientific ("1.5E3") when the integer part needs more than precision digits.
std::string FormatFixed(long double value, int precision, int digits, char decimalSeparator);

// precision significant digits, trailing zeros dropped: plain text from 0.0001
// up to precision integer digits, scientific with at least digits exponent
// digits otherwise.
std::string FormatGeneral(long double value, int precision, int digits, char decimalSeparator);

std::string IntegerText(std::int32_t n);

// The text with blanks before it up to width bytes; a wider text stays whole.
std::string PadLeft(const std::string& text, int width);

}  // namespace fluvane
