#include "textfiles/PowerOfTen.h"

#include <limits>

namespace fluvane {

namespace {

// 10^0 … 10^31; up to 10^27 every one is exact in a 64-bit significand, the
// rest are correctly rounded by the compiler.
constexpr long double kSmallPowers[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32 · 2^j), each correctly rounded, so a large power costs at most eight
// roundings instead of one per squaring.
constexpr long double kLargePowers[8] = {
    1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L,
};

// The largest n with 10^n below the extended maximum (about 1.19e4932).
constexpr long long kLargestFinitePower = 4932;

}  // namespace

long double PowerOfTen(long long n) {
    if (n > kLargestFinitePower) return std::numeric_limits<long double>::infinity();
    long double power = kSmallPowers[n % 32];
    long long blocks = n / 32;
    for (int j = 0; blocks != 0; ++j, blocks >>= 1) {
        if (blocks & 1) power *= kLargePowers[j];
    }
    return power;
}

long double ScaleByPowerOfTen(long double value, long long n) {
    if (n >= 0) return value * PowerOfTen(n);
    return value / PowerOfTen(-n);
}

}  // namespace fluvane
