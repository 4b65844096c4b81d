// The fixed and general formats, character for character, including the
// rounding of the stored double's 18-digit decimal form.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "textfiles/DecimalForm.h"
#include "textfiles/NumberFormat.h"

namespace fluvane {
namespace {

enum class Style { Fixed, General };

struct FormatCase {
    long double value;
    Style style;
    int precision;
    int digits;
    const char* text;
};

std::string Format(const FormatCase& c, char separator) {
    return c.style == Style::Fixed ? FormatFixed(c.value, c.precision, c.digits, separator)
                                   : FormatGeneral(c.value, c.precision, c.digits, separator);
}

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << (c.style == Style::Fixed ? "FormatFixed(" : "FormatGeneral(") << static_cast<double>(c.value)
        << ", " << c.precision << ", " << c.digits << ") -> \"" << c.text << "\"";
}

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The worked examples, then the edge cases and the column formats the result
// file uses. Values are doubles, as the program's stored numbers are.
const FormatCase kFormatCases[] = {
    {0.0254, Style::Fixed, 8, 4, "0.0254"},
    {12345.6789, Style::Fixed, 8, 4, "12345.6790"},
    {-0.00001, Style::Fixed, 8, 4, "0.0000"},
    {-0.00006, Style::Fixed, 8, 4, "-0.0001"},
    {0.00012, Style::Fixed, 8, 4, "0.0001"},
    {99999999.4, Style::Fixed, 8, 4, "99999999.0000"},
    {99999999.5, Style::Fixed, 8, 4, "1E0008"},
    {123456789.0, Style::Fixed, 8, 4, "1.2345679E0008"},
    {0.0, Style::Fixed, 8, 4, "0.0000"},
    {-0.0, Style::Fixed, 8, 4, "0.0000"},
    {0.125, Style::Fixed, 5, 2, "0.13"},
    {2.675, Style::Fixed, 5, 2, "2.67"},
    {12345678.9, Style::Fixed, 7, 2, "1.234568E07"},
    {1234567.0, Style::Fixed, 5, 3, "1.2346E006"},
    {123456.0, Style::General, 5, 2, "1.2346E05"},
    {0.0001, Style::General, 5, 2, "0.0001"},
    {1234.5, Style::General, 5, 2, "1234.5"},
    {0.00001, Style::General, 5, 2, "1E-05"},
    {0.000123456, Style::General, 5, 2, "0.00012346"},
    {99999.5, Style::General, 5, 2, "1E05"},
    {12000.0, Style::General, 5, 2, "12000"},
    {10.0, Style::General, 5, 2, "10"},
    {-2.5e-7, Style::General, 5, 2, "-2.5E-07"},
    {1.5e123, Style::General, 5, 2, "1.5E123"},
    {0.0, Style::General, 5, 2, "0"},
    {kInfinity, Style::Fixed, 8, 4, "INF"},
    {-kInfinity, Style::Fixed, 8, 4, "-INF"},
    {kNaN, Style::Fixed, 8, 4, "NAN"},
    {kInfinity, Style::General, 5, 2, "INF"},
    {-kInfinity, Style::General, 5, 2, "-INF"},
    {kNaN, Style::General, 5, 2, "NAN"},
    {100000.0, Style::General, 5, 2, "1E05"},
    {1.5, Style::General, 5, 2, "1.5"},
    // The result file's own values.
    {3.0, Style::Fixed, 7, 4, "3.0000"},
    {0.1, Style::Fixed, 6, 4, "0.1000"},
    {6.14, Style::Fixed, 7, 4, "6.1400"},
    {66.0, Style::Fixed, 6, 2, "66.00"},
    {1.3, Style::Fixed, 5, 3, "1.300"},
    {1.0, Style::General, 5, 2, "1"},
    {33.0, Style::Fixed, 7, 2, "33.00"},
    {98765.4321, Style::General, 5, 2, "98765"},
    {1234567.0, Style::General, 5, 2, "1.2346E06"},
    {-1234567.0, Style::General, 5, 2, "-1.2346E06"},
    {123456789.0, Style::Fixed, 8, 2, "1.2345679E08"},
    {-0.0004, Style::Fixed, 7, 3, "0.000"},
    {-1.234, Style::Fixed, 7, 3, "-1.234"},
    // Carries that run through every kept digit.
    {9.9996, Style::Fixed, 8, 3, "10.000"},
    {0.99995, Style::General, 4, 0, "1"},
    {999.96, Style::Fixed, 5, 1, "1000.0"},
    {-0.0005, Style::Fixed, 7, 3, "-0.001"},
    // Precision and digits outside their ranges are clamped.
    {3.14159, Style::General, 1, 0, "3.1"},
    {3.14159, Style::General, 0, 0, "3.1"},
    {1.0 / 3.0, Style::General, 30, 0, "0.333333333333333315"},
    {0.5, Style::Fixed, 8, 25, "0.500000000000000000"},
    {123456.0, Style::General, 5, 7, "1.2346E5"},
    {123456.0, Style::General, 5, -1, "1.2346E5"},
    {1234567.0, Style::Fixed, 5, 7, "1.2346E6"},
    {1e-5, Style::General, 5, 4, "1E-0005"},
    // Negative digits round to tens, hundreds, …; rounded away, the value is zero.
    {600.0, Style::Fixed, 8, -3, "1000"},
    {176.2, Style::Fixed, 8, -3, "0"},
    {176.2, Style::Fixed, 2, -3, "0"},
    {-176.2, Style::Fixed, 8, -2, "-200"},
    // The general plain form starts at 0.0001 and ends at precision integer digits.
    {0.00099, Style::General, 5, 2, "0.00099"},
    {0.000099999, Style::General, 5, 2, "9.9999E-05"},
    {12345.0, Style::General, 5, 2, "12345"},
    // Below the requested decimals the fixed form is zero, never signed.
    {4e-19, Style::Fixed, 8, 18, "0.000000000000000000"},
    {5e-324, Style::Fixed, 8, 4, "0.0000"},
    {5e-324, Style::General, 5, 2, "4.9407E-324"},
    {1.7976931348623157e308, Style::General, 5, 2, "1.7977E308"},
    {1e-3L, Style::General, 18, 0, "0.001"},
    {1e4000L, Style::General, 5, 0, "1E4000"},
    {-1e-4000L, Style::General, 5, 0, "-1E-4000"},
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesTheExactText) {
    EXPECT_EQ(Format(GetParam(), '.'), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(NumberText, FormatTable, ::testing::ValuesIn(kFormatCases));

// With a decimal comma every "." of the table becomes ",", and nothing else
// changes: no thousands separator appears.
TEST(FormatWithDecimalComma, ReplacesOnlyThePoint) {
    for (const FormatCase& c : kFormatCases) {
        std::string expected = c.text;
        for (char& ch : expected) {
            if (ch == '.') ch = ',';
        }
        EXPECT_EQ(Format(c, ','), expected) << ::testing::PrintToString(c);
    }
}

struct DecimalFormCase {
    long double value;
    int precision;
    int decimals;
    bool negative;
    int exponent;
    const char* digits;
};

// The intermediate form both formatters build on.
TEST(ToDecimalForm, GivesSignExponentAndDigits) {
    const DecimalFormCase cases[] = {
        {0.0254, 15, 9999, false, -1, "254"},
        {0.0254, 18, 9999, false, -1, "25399999999999999"},  // the double lies below 0.0254
        {0.5, 18, 9999, false, 0, "5"},
        {12345.6789, 15, 9999, false, 5, "123456789"},
        {12345.6789, 8, 4, false, 5, "12345679"},
        {-2.675, 3, 2, true, 1, "267"},
        {0.125, 5, 2, false, 0, "13"},
        {-0.00001, 8, 4, false, -4, ""},    // rounds to nothing: no sign, exponent kept
        {-0.00006, 8, 4, true, -3, "1"},    // the carry leaves the first digit
        {0.000001, 8, 4, false, 0, ""},     // too small for the decimals at all
        {-0.0, 8, 4, false, 0, ""},
        {999.96, 5, 1, false, 4, "1"},
        {1.0 / 3.0, 18, 9999, false, 0, "333333333333333315"},
        {0.1, 18, 9999, false, 0, "100000000000000006"},
    };
    for (const DecimalFormCase& c : cases) {
        TDecimalForm form = ToDecimalForm(c.value, c.precision, c.decimals);
        SCOPED_TRACE(::testing::Message() << static_cast<double>(c.value) << " (" << c.precision << ", "
                                          << c.decimals << ")");
        EXPECT_EQ(form.negative, c.negative);
        EXPECT_EQ(form.exponent, c.exponent);
        EXPECT_EQ(form.digits, c.digits);
    }
}

TEST(ToDecimalForm, MarksInfinityAndNaN) {
    EXPECT_EQ(ToDecimalForm(kInfinity, 5, 2).exponent, TDecimalForm::kInfinityExponent);
    EXPECT_FALSE(ToDecimalForm(kInfinity, 5, 2).negative);
    EXPECT_TRUE(ToDecimalForm(-kInfinity, 5, 2).negative);
    EXPECT_EQ(ToDecimalForm(kNaN, 5, 2).exponent, TDecimalForm::kNaNExponent);
    EXPECT_FALSE(ToDecimalForm(-kNaN, 5, 2).negative);
}

long long EighteenDigitInteger(std::string digits) {
    digits.resize(18, '0');
    return std::stoll(digits);
}

// Next to every power of ten the exponent must still come out right, or the
// digits would be shifted by one place. A neighbour of a power whose 18 digits
// round up to the power itself has the power's exponent. The scaling by large
// powers of ten is not exact in extended precision, so the 18th digit may be off
// by a unit or two.
TEST(ToDecimalForm, FindsTheExponentAtEveryPowerOfTen) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (int e = -307; e <= 308; ++e) {
        double power = std::stod("1e" + std::to_string(e));
        for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, infinity)}) {
            char rounded[40];
            std::snprintf(rounded, sizeof rounded, "%.17e", value);
            std::string digits = std::string(1, rounded[0]) + std::string(rounded + 2, 17);
            TDecimalForm form = ToDecimalForm(value, 18, 9999);
            EXPECT_EQ(form.exponent, std::atoi(std::strchr(rounded, 'e') + 1) + 1) << rounded;
            EXPECT_LE(std::llabs(EighteenDigitInteger(form.digits) - EighteenDigitInteger(digits)), 2)
                << rounded << " gave " << form.digits;
        }
    }
}

TEST(PadLeft, RightAlignsAndNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* padded;
    };
    const Case cases[] = {
        {"5", 3, "  5"},
        {"1.2346E06", 9, "1.2346E06"},
        {"-1.2346E06", 9, "-1.2346E06"},
        {"", 2, "  "},
        {"abc", 0, "abc"},
        {"abc", -4, "abc"},
        {"\x83\xC1", 3, " \x83\xC1"},  // bytes are counted, not characters
    };
    for (const Case& c : cases) EXPECT_EQ(PadLeft(c.text, c.width), c.padded) << c.text;
}

// Plain decimal digits with a "-" and nothing else: no "+", no padding and no
// thousands separator, at both ends of the range too.
TEST(IntegerText, WritesDecimalDigits) {
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-7, "-7"},
        {50, "50"},
        {1000, "1000"},
        {-1000000, "-1000000"},
        {2147483647, "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntegerText(c.value), c.text) << c.text;
}

}  // namespace
}  // namespace fluvane
