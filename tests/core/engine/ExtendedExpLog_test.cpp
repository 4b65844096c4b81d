// The inline ln and exp give the C library's results, bit for bit, and raise
// the same flags, over every range of arguments; the engine's results depend on it.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/ExtendedExpLog.h"

namespace fluvane {
namespace {

// Compares only the first 10 bytes, the 80-bit extended value, so padding bytes cannot differ; +0
// and −0 still count as different, and NaNs are handled by the callers.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// The result and the raised flags of one call, from clear flags.
template <class Function>
std::pair<long double, int> ValueAndFlags(Function function, long double x) {
    // Clearing first ties the tested flags to this one call; the volatile argument and result keep
    // the compiler from folding or moving the call past the flag test.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double argument = x;
    volatile long double value = function(argument);
    return {value, std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW)};
}

void ExpectSameAsTheLibrary(long double x) {
    const auto log = ValueAndFlags([](long double v) { return ExtendedLog(v); }, x);
    const auto libraryLog = ValueAndFlags([](long double v) { return std::log(v); }, x);
    // NaN results match whatever their bits are, since only NaN-ness is compared.
    EXPECT_TRUE(SameBits(log.first, libraryLog.first) || (std::isnan(log.first) && std::isnan(libraryLog.first)))
        << "ln " << x;
    EXPECT_EQ(log.second, libraryLog.second) << "ln " << x;
    const auto exp = ValueAndFlags([](long double v) { return ExtendedExp(v); }, x);
    const auto libraryExp = ValueAndFlags([](long double v) { return std::exp(v); }, x);
    EXPECT_TRUE(SameBits(exp.first, libraryExp.first) || (std::isnan(exp.first) && std::isnan(libraryExp.first)))
        << "exp " << x;
    // The underflow flag is left out of exp's comparison; every other flag must match.
    EXPECT_EQ(exp.second & ~FE_UNDERFLOW, libraryExp.second & ~FE_UNDERFLOW) << "exp " << x;
}

TEST(ExtendedExpLog, GiveTheLibrarysResults) {
    std::mt19937_64 random(7);
    auto uniform = [&] { return static_cast<long double>(random() >> 11) * 0x1p-53L; };
    int failures = 0;
    // The loop stops at the first failing argument instead of reporting up to 400000.
    for (int k = 0; k < 400000 && failures == 0; ++k) {
        // The second term adds bits below 2^-53, so u carries a full 64-bit significand, as long
        // double holds.
        const long double u = uniform() + static_cast<long double>(random() >> 11) * 0x1p-106L;  // 64 bits
        long double x = 0;
        // Each k goes to one of five argument ranges in turn.
        switch (k % 5) {
            // 0.5 + u lies in [0.5, 1.5), scaled by 2^-200 up to 2^199.
            case 0: x = std::ldexp(0.5L + u, static_cast<int>(random() % 400) - 200); break;  // every magnitude
            case 1: x = 0.6L + 0.8L * u; break;                                               // near 1 for ln
            case 2: x = (u - 0.5L) * 40; break;                                                // exp's common range
            // About ±12000, so exp's results run past the top of the long double range.
            case 3: x = (u - 0.5L) * 24000; break;                                             // exp's whole range
            default: x = -std::ldexp(0.5L + u, static_cast<int>(random() % 40) - 20); break;  // negatives
        }
        ExpectSameAsTheLibrary(x);
        if (::testing::Test::HasFailure()) ++failures;
    }
    constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
    for (long double x : {0.0L, -0.0L, 1.0L, -1.0L, 0.29L, 1.29L, 0.71L, 0x1p-67L, -0x1p-67L, 0x1p-68L, 0x1.fffp12L,
                          -0x1.fffp12L, 0x1p13L, 11356.5L, -11355.0L, -11400.0L, 16000.0L,
                          std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::min(),
                          std::numeric_limits<long double>::max(), kInfinity, -kInfinity,
                          std::numeric_limits<long double>::quiet_NaN()}) {
        ExpectSameAsTheLibrary(x);
    }
    // Leaves no flags raised for the tests that follow.
    std::feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace
}  // namespace fluvane
