// Numbers written for other programs read back as the very same double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "tests/core/support/SeparatorGuard.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {
namespace {

// The expected texts show %g-style output: a two-digit exponent (1e-05), no trailing ".0" for 33,
// -0 keeping its sign, and NaN with its sign dropped.
TEST(ShortestRoundTrip, WritesTheShortestTextWithAPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"}, {33.0, "33"}, {1e-5, "1e-05"}, {-0.0, "-0"}, {0.0254, "0.0254"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    // Even with the guard set to ',', the text must still use a point.
    testing::SeparatorGuard comma(',');
    for (const auto& c : cases) EXPECT_EQ(ShortestRoundTrip(c.value), c.text) << c.value;
}

TEST(ShortestRoundTrip, ReadsBackAsTheSameDouble) {
    // A fixed seed over 100000 random bit patterns, which covers subnormals and extreme exponents;
    // non-finite patterns are skipped, since they have no round trip to check.
    std::mt19937_64 random(20261212);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = ShortestRoundTrip(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

}  // namespace
}  // namespace fluvane
