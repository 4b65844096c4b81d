// The texts that choose what a study varies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ParameterNames.h"
#include "study/SweepAxes.h"

namespace fluvane {
namespace {

// One text that must parse: the input it names, as an index in the order the error message lists
// the inputs (Ain 0, gamma 1, Lend 4, gamma0 10, rho 12, Qin 13), and the values expected.
struct GoodAxis {
    const char* axisText;
    int parameter;
    std::vector<double> values;
};

class SweepAxisReads : public ::testing::TestWithParam<GoodAxis> {};

// The vectors are compared with == on each double, so the values must match exactly; -0 and 0 are
// equal under ==, so the sign of the rho entry is not checked here.
TEST_P(SweepAxisReads, TheValuesInOrder) {
    const TSweepAxis axis = ParseSweepAxis(GetParam().axisText);
    EXPECT_EQ(axis.parameter, GetParam().parameter);
    EXPECT_EQ(axis.values, GetParam().values);
}

// A START above STOP gives descending values, a COUNT of 1 gives START alone, a list keeps its
// order, a lone number is a one-value list, and an upper-case exponent is read.
INSTANTIATE_TEST_SUITE_P(Texts, SweepAxisReads, ::testing::Values(
    GoodAxis{"gamma=0:1:5", 1, {0, 0.25, 0.5, 0.75, 1}},
    GoodAxis{"Lend=2.7:2.3:2", 4, {2.7, 2.3}},
    GoodAxis{"Qin=33:99:1", 13, {33}},
    GoodAxis{"rho=1.2,0.9,1e-3,-0", 12, {1.2, 0.9, 0.001, -0.0}},
    GoodAxis{"Ain=3", 0, {3}},
    GoodAxis{"gamma0=1E2", 10, {100}}));

// Both ends exactly as written, even where START + (STOP − START) would round elsewhere.
TEST(SweepAxis, RangeEndsAreExactlyAsWritten) {
    // For each text, the first value must be START as std::stod reads it, the last STOP, and the
    // size COUNT.
    for (const char* axisText : {"gamma=0.05:0.15:40", "Lend=2.3:2.7:50", "Qin=0.1:0.7:7", "H=0.3:0.1:3"}) {
        const TSweepAxis axis = ParseSweepAxis(axisText);
        const std::string text = axisText;
        // For "gamma=0.05:0.15:40": equals 5, colon 10, last 15, so the substrings are "0.05",
        // "0.15" and "40".
        const std::size_t equals = text.find('='), colon = text.find(':'), last = text.rfind(':');
        EXPECT_EQ(axis.values.front(), std::stod(text.substr(equals + 1, colon - equals - 1))) << axisText;
        EXPECT_EQ(axis.values.back(), std::stod(text.substr(colon + 1, last - colon - 1))) << axisText;
        EXPECT_EQ(axis.values.size(), std::stoul(text.substr(last + 1))) << axisText;
    }
}

// The message only has to contain messagePart somewhere, not equal it.
struct BadAxis {
    const char* axisText;
    const char* messagePart;
};

class SweepAxisRejects : public ::testing::TestWithParam<BadAxis> {};

TEST_P(SweepAxisRejects, WithAMessageThatSaysWhy) {
    // FAIL ends the test body when the text is accepted; an exception of any other type escapes
    // the catch and gtest reports it as a failure.
    try {
        ParseSweepAxis(GetParam().axisText);
        FAIL() << "accepted " << GetParam().axisText;
    } catch (const EStudyInputError& error) {
        EXPECT_NE(error.message().find(GetParam().messagePart), std::string::npos) << error.message();
    }
}

// Rejected texts cover a misspelt name (the message then lists every input), a name in the wrong
// case, a missing '=', too few or too many colons, a COUNT that is zero, negative, fractional or
// above 1000000, and list items that are empty, infinite, NaN, overflowing or padded with a space.
INSTANTIATE_TEST_SUITE_P(Texts, SweepAxisRejects, ::testing::Values(
    BadAxis{"gama=1:2:3", "the inputs are: Ain gamma Pein Lin Lend W H lambda alpha eta0 gamma0 n rho Qin"},
    BadAxis{"Gamma=1", "unknown input \"Gamma\""},
    BadAxis{"gamma", "is not of the form NAME=START:STOP:COUNT or NAME=V1,V2,..."},
    BadAxis{"gamma=0.1:0.2", "is not of the form NAME=START:STOP:COUNT"},
    BadAxis{"gamma=0.1:0.2:3:4", "is not of the form NAME=START:STOP:COUNT"},
    BadAxis{"gamma=0.1:0.2:0", "COUNT \"0\""},
    BadAxis{"gamma=0.1:0.2:-2", "COUNT \"-2\""},
    BadAxis{"gamma=0.1:0.2:2.5", "is not a whole number"},
    BadAxis{"gamma=0.1:0.2:1000001", "is not a whole number from 1 to 1000000"},
    // A decimal comma is never read, whatever the locale: it would make another list.
    BadAxis{"gamma=0,1:0,2:3", "\"0,1\" in \"gamma=0,1:0,2:3\" is not a number"},
    BadAxis{"gamma=1,,2", "\"\" in"},
    BadAxis{"gamma=", "\"\" in"},
    BadAxis{"gamma=inf", "\"inf\" in"},
    BadAxis{"gamma=nan:1:2", "\"nan\" in"},
    BadAxis{"gamma=1e999", "\"1e999\" in"},
    BadAxis{"gamma= 1", "\" 1\" in"}));

// A bounds text holds exactly two numbers and low must be strictly below high: equal ends and
// reversed ends are both an empty box.
TEST(BoundsAxis, ReadsLowAndHighAndRejectsAnEmptyBox) {
    const TBoundsAxis axis = ParseBoundsAxis("Lend=2.3:3");
    EXPECT_EQ(axis.parameter, 4);
    EXPECT_EQ(axis.low, 2.3);
    EXPECT_EQ(axis.high, 3.0);
    EXPECT_THROW(ParseBoundsAxis("Lend=3:3"), EStudyInputError);
    EXPECT_THROW(ParseBoundsAxis("Lend=3:2"), EStudyInputError);
    EXPECT_THROW(ParseBoundsAxis("Lend=2:3:4"), EStudyInputError);
    EXPECT_THROW(ParseBoundsAxis("Lent=2:3"), EStudyInputError);
}

// 1000 × 1001 = 1001000 cases is rejected and 1000 × 1000 = 1000000 is accepted, so the limit
// includes 1000000.
TEST(SweepAxes, AnInputTwiceAndAGridTooLargeAreRejected) {
    EXPECT_THROW(CheckSweepAxes({ParseSweepAxis("n=0.3,0.5"), ParseSweepAxis("n=1")}), EStudyInputError);
    EXPECT_THROW(CheckSweepAxes({ParseSweepAxis("n=0:1:1000"), ParseSweepAxis("Qin=1:2:1001")}), EStudyInputError);
    EXPECT_NO_THROW(CheckSweepAxes({ParseSweepAxis("n=0:1:1000"), ParseSweepAxis("Qin=1:2:1000")}));
    EXPECT_THROW(CheckBoundsAxes({ParseBoundsAxis("n=0.3:1"), ParseBoundsAxis("n=0.4:1")}), EStudyInputError);
}

struct EvenSpacing {
    double start;
    double stop;
    std::size_t count;
    std::vector<double> values;
};

class EvenlySpaced : public ::testing::TestWithParam<EvenSpacing> {};

TEST_P(EvenlySpaced, FromStartToStop) {
    const EvenSpacing& c = GetParam();
    EXPECT_EQ(EvenlySpacedValues(c.start, c.stop, c.count), c.values);
}

// Descending ends, a COUNT of 2 giving just the ends, a COUNT of 1 giving START, and equal ends
// repeated COUNT times.
INSTANTIATE_TEST_SUITE_P(Ranges, EvenlySpaced, ::testing::Values(
    EvenSpacing{0, 1, 5, {0, 0.25, 0.5, 0.75, 1}},
    EvenSpacing{2, 1, 3, {2, 1.5, 1}},
    EvenSpacing{-1, 1, 2, {-1, 1}},
    EvenSpacing{7, 9, 1, {7}},
    EvenSpacing{3, 3, 3, {3, 3, 3}}));

struct TypedGridValue {
    const char* axisText;
    std::size_t index;
    double value;  // the decimal a user would type, worked out by hand
};

class GridValues : public ::testing::TestWithParam<TypedGridValue> {};

// START + (STOP − START)·k/(COUNT − 1) as the shortest decimal within 1e-12
// (relative) of it: the value a user would type, not its neighbour in the last
// bit (2.3049999999999997), and a repeating decimal cut where that tolerance
// allows.
TEST_P(GridValues, AreWhatAUserWouldType) {
    // at() throws when the index is past the end, which gtest reports as a failure instead of
    // reading out of range.
    const std::vector<double> values = ParseSweepAxis(GetParam().axisText).values;
    EXPECT_EQ(values.at(GetParam().index), GetParam().value);
}

// Traced: 2.3 + 0.4·1/80 = 2.305, 2.5 + 0.2·6/40 = 2.53, 0.05 + 0.55·3/11 = 0.2, and 0.05 +
// 0.55·10/11 = 0.55.
INSTANTIATE_TEST_SUITE_P(Axes, GridValues, ::testing::Values(
    TypedGridValue{"Lend=2.3:2.7:81", 1, 2.305},
    TypedGridValue{"Lend=2.3:2.7:81", 63, 2.615},
    TypedGridValue{"Lend=2.5:2.7:41", 6, 2.53},
    TypedGridValue{"gamma=0.1:0.7:7", 3, 0.4},
    TypedGridValue{"gamma=0.05:0.6:12", 3, 0.2},
    TypedGridValue{"gamma=0.05:0.6:12", 10, 0.55},
    // 0.05 + 0.1·2/999 = 0.0502002002002002…: 0.0502002002 is 4e-12 (relative) away; 12 digits are within.
    TypedGridValue{"gamma=0.05:0.15:1000", 2, 0.0502002002002},
    // 2.7 − 0.4/49 = 2.69183673469387755…: 2.69183673469 is 1.4e-12 (relative) away; 13 digits are within.
    TypedGridValue{"Lend=2.7:2.3:50", 1, 2.691836734694},
    // The ends are as given, however many digits they have.
    TypedGridValue{"W=66.00000000000123:67:3", 0, 66.00000000000123},
    TypedGridValue{"W=66.00000000000123:67:3", 2, 67}));

// The window's sweeps and the command line's give the same doubles for the
// same numbers.
TEST(EvenlySpaced, AreTheValuesOfTheRangeText) {
    // Both paths must give identical doubles, so the rounding to typed decimals applies to
    // EvenlySpacedValues as well as to parsed range texts.
    EXPECT_EQ(EvenlySpacedValues(0.05, 0.6, 12), ParseSweepAxis("gamma=0.05:0.6:12").values);
    EXPECT_EQ(EvenlySpacedValues(2.7, 2.3, 50), ParseSweepAxis("Lend=2.7:2.3:50").values);
}

// Exactly one of the two lists is filled in each case; the sweep list is checked when it is not
// empty.
struct NamedTwice {
    std::vector<const char*> sweepTexts;   // or
    std::vector<const char*> boundsTexts;
    const char* input;                     // the first named again
};

class InputGivenTwice : public ::testing::TestWithParam<NamedTwice> {};

TEST_P(InputGivenTwice, SaysWhichInput) {
    const NamedTwice& c = GetParam();
    std::vector<TSweepAxis> sweep;
    for (const char* text : c.sweepTexts) sweep.push_back(ParseSweepAxis(text));
    std::vector<TBoundsAxis> bounds;
    for (const char* text : c.boundsTexts) bounds.push_back(ParseBoundsAxis(text));
    try {
        if (!sweep.empty()) CheckSweepAxes(sweep);
        else CheckBoundsAxes(bounds);
        FAIL() << "accepted";
    } catch (const EInputGivenTwice& twice) {
        EXPECT_EQ(twice.Parameter(), *ParameterIndexByShortName(c.input));
        EXPECT_EQ(twice.message(), std::string("input \"") + c.input + "\" is given more than once");
    }
}

// In the second case both n and Qin repeat, but n is named because its repeat comes earlier in the
// list than Qin's.
INSTANTIATE_TEST_SUITE_P(Axes, InputGivenTwice, ::testing::Values(
    NamedTwice{{"n=0.3,0.5", "n=1"}, {}, "n"},
    NamedTwice{{"Qin=1,2", "n=1", "gamma=0.1", "n=0.5", "Qin=3"}, {}, "n"},
    NamedTwice{{}, {"gamma=0.05:0.6", "Lend=2:3", "Lend=2.3:2.7"}, "Lend"}));

// Too many cases is said first, whatever else is wrong.
TEST(SweepAxes, AGridTooLargeIsNotAnInputGivenTwice) {
    // These axes both repeat n and exceed the case limit. EInputGivenTwice is caught first because
    // the earlier test expects such a repeat to be catchable as EStudyInputError as well, so the
    // order of the catches decides which is seen.
    try {
        CheckSweepAxes({ParseSweepAxis("n=0:1:1000"), ParseSweepAxis("n=1:2:1001")});
        FAIL() << "accepted";
    } catch (const EInputGivenTwice&) {
        FAIL() << "said to be given twice";
    } catch (const EStudyInputError& error) {
        EXPECT_EQ(error.message(), "the sweep has more than 1000000 cases");
    }
}

}  // namespace
}  // namespace fluvane
