/*
 * Formats doubles as the shortest text std::to_chars gives that reads back as the same value, and
 * as that text with another decimal separator.
 */
#include "textfiles/ShortestNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fluvane {

std::string ShortestRoundTrip(double value) {
    // NaN is always spelled "nan", whatever its sign bit.
    if (std::isnan(value)) return "nan";
    // 32 characters hold the shortest form of any double with room to spare.
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FullPrecisionEntryText(double value, char decimalSeparator) {
    std::string text = ShortestRoundTrip(value);
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

}  // namespace fluvane
