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
template <class Real>
bool IsWholeNumber(Real exponent) {
    if (std::isinf(ValueOf(exponent))) return ValueOf(exponent - exponent) == 0;
    return std::rint(ValueOf(exponent)) == ValueOf(exponent);
}

// ln and exp: the step's inline sequences, the library's functions in the
// replay, which give the same results and raise the same flags (ExtendedExpLog.h).
long double LogOf(long double x) { return ExtendedLog(x); }
long double ExpOf(long double x) { return ExtendedExp(x); }
TCheckedExtended LogOf(TCheckedExtended x) { return Log(x); }
TCheckedExtended ExpOf(TCheckedExtended x) { return Exp(x); }

}  // namespace

// Special cases first: they decide what happens at zero shear rates (0^0 = 1,
// 0^positive = 0) and keep a negative base usable with whole-number exponents.
template <class Real>
Real PowerWithinStep(Real base, Real exponent) {
    const long double e = ValueOf(exponent);
    if (e == 0) return 1;
    if (ValueOf(base) == 0 && e > 0) return 0;
    if (IsWholeNumber(exponent) && std::fabs(e) <= kLargestIntegerExponent) {
        return IntegerPowerWithinStep(base, static_cast<std::int32_t>(std::lrint(e)));
    }
    const Real logarithm = LogOf(base);
    return CheckedIfNotFinite(ExpOf(exponent * logarithm));
}

template long double PowerWithinStep(long double base, long double exponent);
template TCheckedExtended PowerWithinStep(TCheckedExtended base, TCheckedExtended exponent);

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

long double ReplayPower(long double base, long double exponent) {
    return ValueOf(PowerWithinStep<TCheckedExtended>(base, exponent));
}

}  // namespace fluvane
