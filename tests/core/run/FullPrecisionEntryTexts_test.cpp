// A case written into the entry fields at full precision and read back as a
// run reads it: the texts use the program's decimal separator, and what comes
// back is the case itself or its nearest neighbours, which then stay as they are.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "run/CalculationRun.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/support/SeparatorGuard.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane {
namespace {

TEST(FullPrecisionEntryTexts, UseTheProgramsDecimalSeparator) {
    const struct {
        char separator;
        double value;
        const char* text;
    } cases[] = {
        {'.', 0.1, "0.1"}, {',', 0.1, "0,1"}, {',', 33.0, "33"}, {',', 1.5e-5, "1,5e-05"},
        {',', 0.42709066771767146, "0,42709066771767146"},
    };
    for (const auto& c : cases) {
        testing::SeparatorGuard separator(c.separator);
        EXPECT_EQ(FullPrecisionEntryText(c.value), c.text);
    }
}

TEST(FullPrecisionEntryTexts, KeepTheResultFileName) {
    TAnalysisParameters parameters = DefaultCase();
    parameters.resultFileName = "design.txt";
    const TEntryTexts texts = FullPrecisionEntryTexts(parameters);
    EXPECT_EQ(texts[1], "0.1");
    EXPECT_EQ(texts[kParameterCount], "design.txt");
}

// 0.002679454014727289 is the shortest text of its double, yet the entry
// fields read it one unit in the last place higher: values like it are why a
// study solves the case as read back, so that loading it into the form gives
// the figures the study showed.
TEST(ReadBackCase, IsAFixedPointWithinOneUnitInTheLastPlace) {
    for (char separator : {'.', ','}) {
        testing::SeparatorGuard guard(separator);
        std::mt19937_64 random(8);
        std::uniform_real_distribution<double> decades(-3, 4);
        TAnalysisParameters parameters = DefaultCase();
        parameters.taperFactor = 0.002679454014727289;
        int moved = 0;
        for (int round = 0; round < 2000; ++round) {
            const TAnalysisParameters once = ReadBackCase(parameters);
            const TAnalysisParameters twice = ReadBackCase(once);
            for (int k = 0; k < kParameterCount; ++k) {
                const double value = parameters.*kParameterFields[k];
                const double read = once.*kParameterFields[k];
                EXPECT_EQ(twice.*kParameterFields[k], read) << FullPrecisionEntryText(value);
                EXPECT_LE(std::abs(read - value), std::abs(std::nextafter(value, 2 * value) - value)) << value;
                if (read != value) ++moved;
            }
            for (int k = 0; k < kParameterCount; ++k) parameters.*kParameterFields[k] = std::pow(10.0, decades(random));
        }
        EXPECT_GT(moved, 0);  // the fixture holds values the reading moves
    }
}

TEST(ReadBackCase, RefusesAValueThatIsNotFinite) {
    TAnalysisParameters parameters = DefaultCase();
    parameters.density = INFINITY;
    EXPECT_THROW(ReadBackCase(parameters), EFluvaneError);
}

}  // namespace
}  // namespace fluvane
