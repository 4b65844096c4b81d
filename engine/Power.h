#pragma once
// The engine's one power function, with fixed special cases that decide what
// happens at zero shear rates and at whole-number exponents.

#include <cmath>
#include <cstdint>

#include "engine/ExtendedExpLog.h"
#include "engine/FloatingPointFaults.h"
#include "engine/StepArithmetic.h"

namespace fluvane {

// A fault is reported at once, as the error of the first faulting operation.
long double Power(long double base, long double exponent);

// Power for the engine's steps (Real is long double) and their replays
// (TCheckedExtended, StepArithmetic.h): the same value; a fault is reported
// through the replay of the step it belongs to (FaultReplayScope.h).
template <class Real>
Real PowerWithinStep(Real base, Real exponent);

// Exponentiation by repeated squaring, within a step. The lowest set bit of k
// starts the product: 1 · p is p, exactly.
template <class Real>
[[gnu::always_inline]] inline Real IntegerPowerWithinStep(Real base, std::int32_t k) {
    std::uint32_t m = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
    if (m == 0) return 1;
    Real p = base;
    for (; (m & 1u) == 0; m >>= 1) p = p * p;
    Real result = p;
    for (m >>= 1; m != 0; m >>= 1) {
        p = p * p;
        if ((m & 1u) != 0) result = result * p;
    }
    if (k < 0) result = 1 / result;
    return CheckedIfNotFinite(result);
}

// PowerWithinStep with one exponent for many bases: the special cases that
// depend on the exponent alone are decided once. Of(base) gives the value of
// PowerWithinStep(base, exponent) and raises the same faults.
class TFixedExponentPower {
public:
    explicit TFixedExponentPower(long double exponent);

    long double Exponent() const { return exponent_; }

    [[gnu::always_inline]] long double Of(long double base) const {
        switch (kind_) {
            case Kind::Zero: return 1;
            case Kind::Whole:
                if (base == 0 && exponent_ > 0) return 0;
                return IntegerPowerWithinStep(base, wholeExponent_);
            case Kind::Logarithm:
                if (base == 0 && exponent_ > 0) return 0;
                return CheckedIfNotFinite(ExtendedExp(exponent_ * ExtendedLog(base)));
            case Kind::NotFinite: break;
        }
        return PowerWithinStep<long double>(base, exponent_);
    }

private:
    enum class Kind { Zero, Whole, Logarithm, NotFinite };
    long double exponent_;
    Kind kind_;
    std::int32_t wholeExponent_ = 0;
};

// The replay's counterpart of TFixedExponentPower: PowerWithinStep with one
// exponent, operation by operation.
struct TCheckedPower {
    TCheckedExtended exponent;
    TCheckedExtended Of(TCheckedExtended base) const { return PowerWithinStep(base, exponent); }
};

}  // namespace fluvane
