// Entry texts to numbers: the accepted form, the rejected texts and their
// message, the decimal comma, and the extended range.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>

#include "engine/Errors.h"
#include "textfiles/NumberFormat.h"
#include "textfiles/ParseNumber.h"

namespace fluvane {
namespace {

std::string RejectionOf(const std::string& text, char separator = '.') {
    try {
        long double value = ParseNumber(text, separator);
        return "accepted as " + std::to_string(static_cast<double>(value));
    } catch (const EConvertError& error) {
        return error.what();
    }
}

std::string ExpectedRejection(const std::string& text) {
    return "'" + text + "' は浮動小数点数ではありません";
}

struct AcceptedCase {
    const char* text;
    long double value;
};

TEST(ParseNumber, AcceptsTheEntryForms) {
    const AcceptedCase cases[] = {
        {"  3.5  ", 3.5L},
        {"-.5", -0.5L},
        {".", 0.0L},
        {"1e-3", 1e-3L},
        {"+2", 2.0L},
        {"2E", 2.0L},
        {"2E+", 2.0L},
        {"2e-", 2.0L},
        {"5.", 5.0L},
        {".5", 0.5L},
        {"0.0254", 0.0254L},
        {"66.0", 66.0L},
        {"33", 33.0L},
        {"1.5E3", 1500.0L},
        {"1.5e+003", 1500.0L},
        {"-1.25E-2 ", -0.0125L},
        {"007", 7.0L},
        {".E5", 0.0L},
        {"1E00000000000000000000000000003", 1000.0L},  // zeros never reach the limit
    };
    for (const AcceptedCase& c : cases) {
        long double value = 0;
        ASSERT_NO_THROW(value = ParseNumber(c.text, '.')) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// Powers of ten beyond 10^27 are not exact in extended precision, so the value
// may differ from the correctly rounded one in its last bits.
void ExpectCloseInExtended(const std::string& text, long double expected) {
    long double value = 0;
    ASSERT_NO_THROW(value = ParseNumber(text, '.')) << text;
    EXPECT_LE(std::fabs(value - expected), std::fabs(expected) * 1e-18L) << text;
}

TEST(ParseNumber, ReachesFarIntoTheExtendedRange) {
    ExpectCloseInExtended("1E500", 1e500L);
    ExpectCloseInExtended("1E-500", 1e-500L);
    ExpectCloseInExtended("-2.5e499", -2.5e499L);
    ExpectCloseInExtended("0.000000000000000000000000000001", 1e-30L);
    ExpectCloseInExtended("1" + std::string(499, '0') + "E499", 1e998L);
    ExpectCloseInExtended("1" + std::string(4000, '0'), 1e4000L);
}

// Below the extended range a value is as small as the format holds: a subnormal
// or zero. Storing it into a double gives zero.
struct TinyCase {
    std::string text;
    long double value;
};

TEST(ParseNumber, ReadsValuesBelowTheExtendedRangeAsTinyOrZero) {
    const TinyCase cases[] = {
        {"1E-4933", 1e-4933L},
        {"1E-4950", 1e-4950L},
        {"1E-4999", 0.0L},
        {"-1E-4999", -0.0L},
        {"0.0000000001E-4930", 1e-4940L},
        {"1000000E-4935", 1e-4929L},  // the digits bring it back into the normal range
        {"123456789E-4940", 1.23456789e-4932L},
        {"0E-4999", 0.0L},
        {"0." + std::string(5000, '0') + "1", 0.0L},  // the fraction alone is that small
    };
    for (const TinyCase& c : cases) {
        long double value = 1;
        ASSERT_NO_THROW(value = ParseNumber(c.text, '.')) << c.text;
        EXPECT_LE(std::fabs(value - c.value), std::fabs(c.value) * 1e-9L) << c.text;
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
        EXPECT_EQ(static_cast<double>(value), 0.0) << c.text;
    }
}

TEST(ParseNumber, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(ParseNumber("-0", '.')));
    EXPECT_FALSE(std::signbit(ParseNumber("0", '.')));
}

// The digits are taken as one integer and scaled once, so a text with many
// digits keeps its value to the last bit of a double.
TEST(ParseNumber, ScalesAllDigitsAtOnce) {
    EXPECT_EQ(static_cast<double>(ParseNumber("12345.6789", '.')), 12345.6789);
    EXPECT_EQ(static_cast<double>(ParseNumber("0.1", '.')), 0.1);
    EXPECT_EQ(static_cast<double>(ParseNumber("2.675", '.')), 2.675);
    EXPECT_EQ(static_cast<double>(ParseNumber("1.7976931348623157E308", '.')), 1.7976931348623157e308);
    EXPECT_EQ(static_cast<double>(ParseNumber("4.9406564584124654E-324", '.')), 4.9406564584124654e-324);
}

TEST(ParseNumber, RejectsEverythingElseQuotingTheWholeText) {
    const char* rejected[] = {
        "", "   ", "-", "+", "1 000", "1.5.2", "0x10", "\t1", "1\t", "1,5", "INF", "NAN", "inf",
        "E5", "e", "--1", "+-1", "1e5.5", "1E5000", "1E-5000", "1E+5000", "5 x", " 1 2 ",
        "1,000.5", "١", "1e2e3", "1E5 0", ". .",
    };
    for (const char* text : rejected) EXPECT_EQ(RejectionOf(text), ExpectedRejection(text)) << text;
}

TEST(ParseNumber, QuotesBlanksAsGiven) {
    EXPECT_EQ(RejectionOf("  abc "), "'  abc ' は浮動小数点数ではありません");
}

// Above the extended range the text is not a number; that holds for the
// digits themselves, even when the exponent would scale them back.
TEST(ParseNumber, RejectsWhatLeavesTheExtendedRange) {
    std::string manyDigits(5000, '9');
    EXPECT_EQ(RejectionOf(manyDigits), ExpectedRejection(manyDigits));
    std::string scaledBack = "1" + std::string(5000, '0') + "E-4999";
    EXPECT_EQ(RejectionOf(scaledBack), ExpectedRejection(scaledBack));
    std::string longFraction = "0." + std::string(5000, '9');
    EXPECT_EQ(RejectionOf(longFraction), ExpectedRejection(longFraction));
}

TEST(ParseNumber, ReadsAHugeTextInOnePass) {
    std::string text = "0." + std::string(2'000'000, '0') + "1";
    EXPECT_EQ(ParseNumber(text, '.'), 0.0L);
    std::string invalid = text + "x";
    EXPECT_EQ(RejectionOf(invalid), ExpectedRejection(invalid));
    std::string blanks = "1" + std::string(2'000'000, ' ');
    EXPECT_EQ(ParseNumber(blanks, '.'), 1.0L);
}

// The engine watches the floating-point status flags for its own faults; a
// flag left over from elsewhere must not change what a text reads as.
TEST(ParseNumber, DoesNotDependOnTheFloatingPointFlags) {
    std::feraiseexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
    EXPECT_EQ(ParseNumber("1.5", '.'), 1.5L);
    EXPECT_NO_THROW(ParseNumber("1E400", '.'));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ParseNumber, AcceptsOnlyTheGivenSeparator) {
    EXPECT_EQ(RejectionOf("0.0254", ','), "'0.0254' は浮動小数点数ではありません");
    EXPECT_EQ(ParseNumber("0,0254", ','), 0.0254L);
    EXPECT_EQ(ParseNumber("1,5", ','), 1.5L);
    EXPECT_EQ(ParseNumber(",", ','), 0.0L);
    EXPECT_EQ(ParseNumber("-,5E1", ','), -5.0L);
    EXPECT_EQ(RejectionOf("1.5", ','), ExpectedRejection("1.5"));
}

// Whatever the formatters write reads back as the value it stands for.
TEST(ParseNumber, ReadsBackTheFormattedTexts) {
    for (char separator : {'.', ','}) {
        for (double value : {0.0254, 12345.6789, -2.5e-7, 1.5e123, 1234567.0, 6.14, -1e-300, 4e-320}) {
            std::string text = FormatGeneral(value, 18, 0, separator);
            EXPECT_EQ(static_cast<double>(ParseNumber(text, separator)), value) << text;
        }
    }
}

}  // namespace
}  // namespace fluvane
