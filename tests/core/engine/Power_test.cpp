#include <cmath>

#include "tests/core/engine/EngineTestSupport.h"
#include "engine/Power.h"

namespace fluvane {
namespace {

using testing::EngineTest;

struct PowerCase {
    long double base, exponent, expected;
};

class PowerValues : public EngineTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerValues, FollowsTheSpecialCasesThenTheLogarithm) {
    const PowerCase c = GetParam();
    EXPECT_EQ(Power(c.base, c.exponent), c.expected) << c.base << " ^ " << c.exponent;
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerValues, ::testing::Values(
    PowerCase{0, 0, 1},          // zero exponent wins over zero base
    PowerCase{-7, 0, 1},
    PowerCase{0, 2, 0},
    PowerCase{0, 0.5L, 0},
    PowerCase{2, -2, 0.25L},     // whole negative exponent: reciprocal of the square
    PowerCase{-2, 3, -8},        // negative base keeps its sign rules
    PowerCase{-2, 2, 4},
    PowerCase{1, 0.37L, 1},
    PowerCase{1, -123.5L, 1},
    PowerCase{10, 3, 1000},
    PowerCase{3, 33, 5559060566555523.0L}));  // exact by repeated squaring

TEST_F(EngineTest, NonWholeExponentGoesThroughExpOfExponentTimesLog) {
    EXPECT_EQ(Power(4650.0L, -0.5L), std::exp(-0.5L * std::log(4650.0L)));
    EXPECT_NEAR(static_cast<double>(Power(1.25L, 0.5L)), 1.1180339887498949, 1e-15);
}

TEST_F(EngineTest, ExponentBeyondThe32BitRangeTakesTheLogarithmPath) {
    // 2147483648 is whole but too large for the integer path: ln of a negative base.
    EXPECT_THROW(Power(-1.0L, 2147483648.0L), EInvalidOp);
    EXPECT_EQ(Power(-1.0L, 2147483647.0L), -1.0L);
    EXPECT_EQ(Power(1.0L, 2147483648.0L), 1.0L);
}

struct PowerFaultCase {
    long double base, exponent;
    const char* expectedMessage;
};

class PowerFaults : public EngineTest, public ::testing::WithParamInterface<PowerFaultCase> {};

TEST_P(PowerFaults, RaiseTheArithmeticError) {
    const PowerFaultCase c = GetParam();
    EXPECT_EQ(testing::MathErrorMessage([&] { (void)Power(c.base, c.exponent); }), c.expectedMessage)
        << c.base << " ^ " << c.exponent;
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerFaults, ::testing::Values(
    PowerFaultCase{-2, 0.5L, "不正な浮動小数点数演算命令"},          // ln of a negative number
    PowerFaultCase{0, -0.5L, "0 による浮動小数点数除算"},             // ln 0
    PowerFaultCase{0, -1, "0 による浮動小数点数除算"},                // 1 / 0 after squaring
    PowerFaultCase{10, 100000.5L, "浮動小数点数のオーバーフロー"}));  // exp beyond range

}  // namespace
}  // namespace fluvane
