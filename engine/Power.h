#pragma once
// The engine's one power function, with fixed special cases that decide what
// happens at zero shear rates and at whole-number exponents.

#include <cstdint>

namespace fluvane {

// A fault is reported at once, as the error of the first faulting operation.
long double Power(long double base, long double exponent);
long double IntegerPower(long double base, std::int32_t k);

// Power for the engine's steps: the same value; a fault is reported through the
// replay of the step it belongs to (FaultReplayScope.h).
long double PowerWithinStep(long double base, long double exponent);

}  // namespace fluvane
