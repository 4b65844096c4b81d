#pragma once
// The engine's one power function, with fixed special cases that decide what
// happens at zero shear rates and at whole-number exponents.

#include <cstdint>

namespace fluvane {

long double Power(long double base, long double exponent);
long double IntegerPower(long double base, std::int32_t k);

}  // namespace fluvane
