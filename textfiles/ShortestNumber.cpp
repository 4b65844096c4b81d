#include "ShortestNumber.h"

#include <charconv>
#include <cmath>

namespace fluvane {

std::string ShortestRoundTrip(double value) {
    if (std::isnan(value)) return "nan";
    char buffer[32];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace fluvane
