// Writing case files: the canonical text (every key in its place, the
// defaults filled in), numbers that read back as the same doubles, and the
// examples shipped with the program, which are written in that form.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/core/support/TempDirectory.h"
#include "tests/core/casefile/CaseFileText.h"
#include "textfiles/GeneralCaseJson.h"

namespace fluvane {
namespace {

using Json = nlohmann::ordered_json;

// Compares the bytes of the two doubles rather than using ==, so -0.0 and 0.0 count as different
// and a lost sign bit fails the check.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each shipped .json example is read and written back with GeneralCaseText, and the result must
// equal the file's exact bytes; the streamed path names the example that differs.
TEST(GeneralCaseWrite, EveryExampleIsWrittenBackByteForByte) {
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FLUVANE_EXAMPLES_PATH)) {
        if (entry.path().extension() != ".json") continue;
        ++examples;
        const std::string text = testing::FileBytes(entry.path());
        EXPECT_EQ(GeneralCaseText(ReadGeneralCase(text)), text) << entry.path();
    }
    // Without this floor, an empty or wrong examples folder would pass with nothing checked.
    EXPECT_GE(examples, 6);
}

TEST(GeneralCaseWrite, NumbersReadBackAsTheSameDoubles) {
    // The values cover a sum needing 17 significant digits, the smallest subnormal, the largest
    // finite double, a negative zero, an integral value and a repeating fraction.
    const double values[] = {0.1 + 0.2, 1e-8, 5e-324, 1.7976931348623157e308, -0.0, 66.0, 2.0 / 3.0};
    for (double value : values) {
        Json json = testing::ExampleCase();
        json["die"]["width_cm"] = value;
        json["fluid"]["temperature"]["activation_energy_J_mol"] = value;
        // Each value goes through read, write and read again, both in a plain die field and in the
        // nested temperature law.
        const model::TGeneralCase once = ReadGeneralCase(json.dump());
        const model::TGeneralCase twice = ReadGeneralCase(GeneralCaseText(once));
        EXPECT_TRUE(SameBits(twice.die.width, value)) << value;
        EXPECT_TRUE(SameBits(twice.fluid.temperature->activationEnergy, value)) << value;
    }
    Json json = testing::ExampleCase();
    json["die"]["width_cm"] = 0.1 + 0.2;
    // 0.30000000000000004 is the shortest text that reads back as 0.1 + 0.2; the trailing comma
    // shows that another key follows width_cm in die.
    EXPECT_NE(GeneralCaseText(ReadGeneralCase(json.dump())).find("\"width_cm\": 0.30000000000000004,"),
              std::string::npos);
}

TEST(GeneralCaseWrite, TheOptionalNumericsAreWrittenWithTheirDefaults) {
    Json json = testing::ExampleCase();
    json.erase("numerics");
    const std::string text = GeneralCaseText(ReadGeneralCase(json.dump()));
    // With numerics erased, the writer still appends it last with stations 51 and
    // relative_tolerance 1e-08, indented by two spaces and followed by the closing brace and a
    // newline.
    const std::string numerics = "  \"numerics\": {\n    \"stations\": 51,\n    \"relative_tolerance\": 1e-08\n  }\n}\n";
    // Keeps substr from throwing out_of_range when the text is shorter than the expected tail.
    ASSERT_GE(text.size(), numerics.size());
    EXPECT_EQ(text.substr(text.size() - numerics.size()), numerics);
}

TEST(GeneralCaseWrite, AFluidAloneIsTheFluidObjectOfACaseFile) {
    model::TFluid fluid;
    fluid.model = model::TFluidModel::herschel_bulkley;
    fluid.tau0 = 20;
    fluid.K = 5.5;
    fluid.n = 0.6;
    fluid.density = 2;
    // The expected text has no key for the 0 given second, so only C1, C2_K and reference_C are
    // written for the wlf law.
    fluid.temperature = model::TTemperatureLaw{model::TTemperatureLaw::TLaw::wlf, 0, 8.86, 101.6, 25};
    // Integral doubles are written with ".0" (20.0, 2.0, 25.0), while 5.5 and 0.6 keep their
    // shortest form.
    EXPECT_EQ(FluidText(fluid),
              "{\n"
              "  \"model\": \"herschel_bulkley\",\n"
              "  \"tau0_Pa\": 20.0,\n"
              "  \"K_Pa_sn\": 5.5,\n"
              "  \"n\": 0.6,\n"
              "  \"density_g_cm3\": 2.0,\n"
              "  \"temperature\": {\n"
              "    \"law\": \"wlf\",\n"
              "    \"C1\": 8.86,\n"
              "    \"C2_K\": 101.6,\n"
              "    \"reference_C\": 25.0\n"
              "  }\n"
              "}\n");
}

}  // namespace
}  // namespace fluvane
