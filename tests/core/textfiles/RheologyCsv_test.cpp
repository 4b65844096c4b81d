// Rheometer readings from CSV: what is read, and every refusal naming its line.

#include "textfiles/RheologyCsv.h"

#include <gtest/gtest.h>

namespace fluvane {
namespace {

TEST(RheologyCsv, ReadsReadingsWithAndWithoutTemperature)
{
    // CRLF line ends, a trailing blank line, a space before a value and exponent notation are all
    // accepted; the two-column header leaves temperature unset.
    const auto plain = ReadRheologyCsv("shear_rate_1_s,viscosity_Pa_s\r\n0.1,12.5\r\n1e3, 0.25\r\n\r\n", "r.csv");
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1].shearRate, 1000.0);
    EXPECT_EQ(plain[1].viscosity, 0.25);
    EXPECT_FALSE(plain[0].temperatureC.has_value());

    // A UTF-8 byte order mark before the header does not stop it from matching, and the
    // three-column header reads a negative temperature.
    const auto warm = ReadRheologyCsv("\xEF\xBB\xBFshear_rate_1_s,viscosity_Pa_s,temperature_C\n2,3,-5.5\n", "r.csv");
    ASSERT_EQ(warm.size(), 1u);
    EXPECT_EQ(warm[0].temperatureC, -5.5);
}

TEST(RheologyCsv, RefusesWithTheLineAndWhy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "r.csv line 1: the header must be \"shear_rate_1_s,viscosity_Pa_s\" or "
             "\"shear_rate_1_s,viscosity_Pa_s,temperature_C\""},
        {"rate,viscosity\n1,2\n", "r.csv line 1: the header must be \"shear_rate_1_s,viscosity_Pa_s\" or "
                                  "\"shear_rate_1_s,viscosity_Pa_s,temperature_C\""},
        {"shear_rate_1_s,viscosity_Pa_s\n", "r.csv: no readings after the header"},
        {"shear_rate_1_s,viscosity_Pa_s\n1,2\n3\n", "r.csv line 3: expected 2 values, got 1"},
        {"shear_rate_1_s,viscosity_Pa_s\n1,0\n", "r.csv line 2: viscosity_Pa_s must be a number > 0, got \"0\""},
        {"shear_rate_1_s,viscosity_Pa_s\n-1,2\n", "r.csv line 2: shear_rate_1_s must be a number > 0, got \"-1\""},
        {"shear_rate_1_s,viscosity_Pa_s\n1,2,5\n", "r.csv line 2: expected 2 values, got 3"},
        {"shear_rate_1_s,viscosity_Pa_s\n1,0;5\n", "r.csv line 2: viscosity_Pa_s must be a number > 0, got \"0;5\""},
        {"shear_rate_1_s,viscosity_Pa_s\n1,inf\n", "r.csv line 2: viscosity_Pa_s must be a number > 0, got \"inf\""},
        {"shear_rate_1_s,viscosity_Pa_s,temperature_C\n1,2,-300\n",
         "r.csv line 2: temperature_C must be a number above -273.15, got \"-300\""},
    };
    // Each case must throw TRheologyCsvError with exactly this text; an accepted text is reported,
    // and any other exception type ends the test with an error.
    for (const auto& [text, message] : cases) {
        try {
            ReadRheologyCsv(text, "r.csv");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const TRheologyCsvError& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

}  // namespace
}  // namespace fluvane
