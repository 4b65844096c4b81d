#include "engine/Power.h"

#include <cmath>

#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"

namespace fluvane {

namespace {

constexpr long double kLargestIntegerExponent = 2147483647.0L;

// "No fractional part": exponent minus its truncation is zero. rint gives the same
// answer for finite values without switching the x87 rounding mode; an infinite
// exponent keeps the invalid operation that infinity minus infinity raises.
bool IsWholeNumber(long double exponent) {
    if (std::isinf(exponent)) return exponent - exponent == 0;
    return std::rint(exponent) == exponent;
}

}  // namespace

// Special cases first: they decide what happens at zero shear rates (0^0 = 1,
// 0^positive = 0) and keep a negative base usable with whole-number exponents.
long double PowerWithinStep(long double base, long double exponent) {
    if (exponent == 0) return 1;
    if (base == 0 && exponent > 0) return 0;
    if (IsWholeNumber(exponent) && std::fabs(exponent) <= kLargestIntegerExponent) {
        return IntegerPowerWithinStep(base, static_cast<std::int32_t>(std::lrint(exponent)));
    }
    const long double logarithm = ExtendedLog(base);
    return CheckedIfNotFinite(ExtendedExp(exponent * logarithm));
}

// An infinite or NaN exponent keeps the general function: telling whether
// infinity is whole raises its fault at every call.
TFixedExponentPower::TFixedExponentPower(long double exponent) : exponent_(exponent) {
    if (exponent == 0) {
        kind_ = Kind::Zero;
    } else if (!std::isfinite(exponent)) {
        kind_ = Kind::NotFinite;
    } else if (IsWholeNumber(exponent) && std::fabs(exponent) <= kLargestIntegerExponent) {
        kind_ = Kind::Whole;
        wholeExponent_ = static_cast<std::int32_t>(std::lrint(exponent));
    } else {
        kind_ = Kind::Logarithm;
    }
}

long double Power(long double base, long double exponent) {
    const TFaultReplayScope replay([&] { ReplayPower(base, exponent); });
    return Checked(PowerWithinStep(base, exponent));
}

}  // namespace fluvane
