// fluvane-cli fit as a user runs it: readings made from a known Cross fluid give
// its fluid object back, ready for a case file; readings or files it cannot use
// are refused with the reason and an exit status that tells them apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using Json = nlohmann::ordered_json;
using testing::FileBytes;
using testing::WriteFileBytes;

// η = 2 + 48/(1 + (3γ̇)^0.7) at 4 readings a decade, 0.01 … 10,000 1/s.
std::string CrossReadings()
{
    // k runs from -8 to 16, giving 25 rates 10^(k/4) from 0.01 to 10,000 1/s, four to a decade;
    // %.17g writes each double with all its digits. The viscosity tends to 2 + 48 = 50 at low
    // rates and to 2 at high rates.
    std::string text = "shear_rate_1_s,viscosity_Pa_s\n";
    for (int k = -8; k <= 16; ++k) {
        const double rate = std::pow(10.0, k / 4.0);
        char line[64];
        std::snprintf(line, sizeof line, "%.17g,%.17g\n", rate, 2 + 48 / (1 + std::pow(3 * rate, 0.7)));
        text += line;
    }
    return text;
}

class CliFitTest : public ::testing::Test {
protected:
    testing::CliRun Cli(const std::string& arguments) { return testing::RunCommandLine(arguments); }

    testing::TempDirectory directory_;
};

TEST_F(CliFitTest, WritesTheFluidObjectOfTheReadings) {
    WriteFileBytes("rheo.csv", CrossReadings());
    // The fitted fluid goes to fluid.json and the fit's summary goes to standard error, leaving
    // standard output empty; --density is passed through to density_g_cm3 unchanged.
    const testing::CliRun run = Cli("fit rheo.csv --model cross --density 1.1 -o fluid.json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cross fit of 25 readings: RMS error "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("  eta0_Pa_s = 5"), std::string::npos) << run.err;  // 50, to the digits the fit reached
    const Json fluid = Json::parse(FileBytes("fluid.json"));
    EXPECT_EQ(fluid["model"], "cross");
    // The fitted parameters must come back to within 1e-3 of 50, 2 and 3, and the exponent to
    // within 1e-4 of 0.7.
    EXPECT_NEAR(fluid["eta0_Pa_s"].get<double>(), 50, 1e-3);
    EXPECT_NEAR(fluid["eta_inf_Pa_s"].get<double>(), 2, 1e-3);
    EXPECT_NEAR(fluid["lambda_s"].get<double>(), 3, 1e-3);
    EXPECT_NEAR(fluid["m"].get<double>(), 0.7, 1e-4);
    EXPECT_EQ(fluid["density_g_cm3"].get<double>(), 1.1);

    // Without -o the same JSON text goes to standard output, byte for byte.
    const testing::CliRun toStandardOutput = Cli("fit rheo.csv --model cross --density 1.1");
    EXPECT_EQ(toStandardOutput.status, 0);
    EXPECT_EQ(toStandardOutput.out, FileBytes("fluid.json"));
}

TEST_F(CliFitTest, RefusesWhatItCannotFitWithTheReason) {
    // The viscosity doubles with each decade of shear rate, so its log-log slope is log10(2) =
    // 0.301030, the figure the refusal message reports.
    WriteFileBytes("rising.csv", "shear_rate_1_s,viscosity_Pa_s\n1,1\n10,2\n100,4\n1000,8\n10000,16\n100000,32\n");
    WriteFileBytes("header.csv", "rate,eta\n1,2\n");
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        {"fit rising.csv --model carreau_yasuda", 1,
         "The viscosity rises with the shear rate (log-log slope 0.301030); carreau_yasuda describes shear-thinning "
         "fluids only: try power_law.\n"},
        {"fit header.csv --model cross", 2,
         "header.csv line 1: the header must be \"shear_rate_1_s,viscosity_Pa_s\" or "
         "\"shear_rate_1_s,viscosity_Pa_s,temperature_C\"\n"},
        {"fit missing.csv --model cross", 2, "\"missing.csv\" cannot be read: No such file or directory\n"},
        {"fit header.csv --model cross -o header.csv", 2, nullptr},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = Cli(c.arguments);
        // Readings that cannot be fitted end with status 1, and files or arguments that cannot be
        // used end with status 2; in both cases nothing goes to standard output.
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        if (c.message) {
            EXPECT_EQ(run.err, c.message) << c.arguments;
        }
    }
    EXPECT_EQ(FileBytes("header.csv"), "rate,eta\n1,2\n");
}

}  // namespace
}  // namespace fluvane
