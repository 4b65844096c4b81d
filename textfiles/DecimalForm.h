#pragma once
// A value's significant decimal digits, rounded as the result file's number
// formats round them: the step before any text is written.

#include <cstdint>
#include <string>

namespace fluvane {

// The value as 0.d1d2d3… × 10^exponent; two reserved exponents mark infinity and NaN.
struct TDecimalForm {
    static constexpr std::int16_t kInfinityExponent = 0x7FFF;
    static constexpr std::int16_t kNaNExponent = -0x8000;
    bool negative = false;
    std::int16_t exponent = 0;
    std::string digits;  // at most 18, no leading or trailing "0"; empty for zero
};

// At most precision significant digits and at most decimals digits after the
// point, rounded half away from zero.
TDecimalForm ToDecimalForm(long double value, int precision, int decimals);

}  // namespace fluvane
