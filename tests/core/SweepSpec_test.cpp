// The texts that choose what a study varies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SweepSpec.h"

namespace fluvane {
namespace {

// One accepted text, with the input index and the values it must give.
struct GoodSpec {
    const char* spec;
    int parameter;
    std::vector<double> values;
};

class SweepSpecReads : public ::testing::TestWithParam<GoodSpec> {};

TEST_P(SweepSpecReads, TheValuesInOrder) {
    const TSweepAxis axis = ParseSweepSpec(GetParam().spec);
    EXPECT_EQ(axis.parameter, GetParam().parameter);
    // Exact equality: the range values must come out as the shortest decimals, so 0:1:5 gives 0.25
    // and 0.75 exactly.
    EXPECT_EQ(axis.values, GetParam().values);
}

// Covers a rising and a falling range, COUNT 1 giving START alone, a list with an exponent and a
// negative zero, a single value, and an upper-case exponent.
INSTANTIATE_TEST_SUITE_P(Specs, SweepSpecReads, ::testing::Values(
    GoodSpec{"gamma=0:1:5", 1, {0, 0.25, 0.5, 0.75, 1}},
    GoodSpec{"Lend=2.7:2.3:2", 4, {2.7, 2.3}},
    GoodSpec{"Qin=33:99:1", 13, {33}},
    GoodSpec{"rho=1.2,0.9,1e-3,-0", 12, {1.2, 0.9, 0.001, -0.0}},
    GoodSpec{"Ain=3", 0, {3}},
    GoodSpec{"gamma0=1E2", 10, {100}}));

// Both ends exactly as written, even where START + (STOP − START) would round elsewhere.
TEST(SweepSpec, RangeEndsAreExactlyAsWritten) {
    // Each text is split at '=' and at its first and last ':' to read START, STOP and COUNT back
    // for comparison.
    for (const char* spec : {"gamma=0.05:0.15:40", "Lend=2.3:2.7:50", "Qin=0.1:0.7:7", "H=0.3:0.1:3"}) {
        const TSweepAxis axis = ParseSweepSpec(spec);
        const std::string text = spec;
        const std::size_t equals = text.find('='), colon = text.find(':'), last = text.rfind(':');
        EXPECT_EQ(axis.values.front(), std::stod(text.substr(equals + 1, colon - equals - 1))) << spec;
        EXPECT_EQ(axis.values.back(), std::stod(text.substr(colon + 1, last - colon - 1))) << spec;
        EXPECT_EQ(axis.values.size(), std::stoul(text.substr(last + 1))) << spec;
    }
}

struct BadSpec {
    const char* spec;
    const char* messagePart;
};

class SweepSpecRejects : public ::testing::TestWithParam<BadSpec> {};

TEST_P(SweepSpecRejects, WithAMessageThatSaysWhy) {
    try {
        ParseSweepSpec(GetParam().spec);
        FAIL() << "accepted " << GetParam().spec;
    } catch (const EStudySpecError& error) {
        // Only part of the message is checked, so the wording around it may change.
        EXPECT_NE(error.message().find(GetParam().messagePart), std::string::npos) << error.message();
    }
}

// Covers an unknown name (listing the valid ones), names that differ only in case, wrong shapes, a
// COUNT out of range or not whole, and numbers that are empty, infinite, NaN, overflowing or start
// with a space.
INSTANTIATE_TEST_SUITE_P(Specs, SweepSpecRejects, ::testing::Values(
    BadSpec{"gama=1:2:3", "the inputs are: Ain gamma Pein Lin Lend W H lambda alpha eta0 gamma0 n rho Qin"},
    BadSpec{"Gamma=1", "unknown input \"Gamma\""},
    BadSpec{"gamma", "is not of the form NAME=START:STOP:COUNT or NAME=V1,V2,..."},
    BadSpec{"gamma=0.1:0.2", "is not of the form NAME=START:STOP:COUNT"},
    BadSpec{"gamma=0.1:0.2:3:4", "is not of the form NAME=START:STOP:COUNT"},
    BadSpec{"gamma=0.1:0.2:0", "COUNT \"0\""},
    BadSpec{"gamma=0.1:0.2:-2", "COUNT \"-2\""},
    BadSpec{"gamma=0.1:0.2:2.5", "is not a whole number"},
    BadSpec{"gamma=0.1:0.2:1000001", "is not a whole number from 1 to 1000000"},
    // A decimal comma is never read, whatever the locale: it would make another list.
    BadSpec{"gamma=0,1:0,2:3", "\"0,1\" in \"gamma=0,1:0,2:3\" is not a number"},
    BadSpec{"gamma=1,,2", "\"\" in"},
    BadSpec{"gamma=", "\"\" in"},
    BadSpec{"gamma=inf", "\"inf\" in"},
    BadSpec{"gamma=nan:1:2", "\"nan\" in"},
    BadSpec{"gamma=1e999", "\"1e999\" in"},
    BadSpec{"gamma= 1", "\" 1\" in"}));

TEST(BoundsSpec, ReadsLowAndHighAndRejectsAnEmptyBox) {
    const TBoundsAxis axis = ParseBoundsSpec("Lend=2.3:3");
    EXPECT_EQ(axis.parameter, 4);
    EXPECT_EQ(axis.low, 2.3);
    EXPECT_EQ(axis.high, 3.0);
    // Equal bounds and reversed bounds are both rejected, as are three fields and an unknown name.
    EXPECT_THROW(ParseBoundsSpec("Lend=3:3"), EStudySpecError);
    EXPECT_THROW(ParseBoundsSpec("Lend=3:2"), EStudySpecError);
    EXPECT_THROW(ParseBoundsSpec("Lend=2:3:4"), EStudySpecError);
    EXPECT_THROW(ParseBoundsSpec("Lent=2:3"), EStudySpecError);
}

TEST(SweepAxes, AnInputTwiceAndAGridTooLargeAreRejected) {
    EXPECT_THROW(CheckSweepAxes({ParseSweepSpec("n=0.3,0.5"), ParseSweepSpec("n=1")}), EStudySpecError);
    // 1000 × 1001 = 1,001,000 cases is over the limit of a million; 1000 × 1000 is exactly at it
    // and passes.
    EXPECT_THROW(CheckSweepAxes({ParseSweepSpec("n=0:1:1000"), ParseSweepSpec("Qin=1:2:1001")}), EStudySpecError);
    EXPECT_NO_THROW(CheckSweepAxes({ParseSweepSpec("n=0:1:1000"), ParseSweepSpec("Qin=1:2:1000")}));
    // Bounds axes that name one input twice are rejected as well.
    EXPECT_THROW(CheckBoundsAxes({ParseBoundsSpec("n=0.3:1"), ParseBoundsSpec("n=0.4:1")}), EStudySpecError);
}

}  // namespace
}  // namespace fluvane
