// A run as JSON: the shape other programs rely on, numbers that read back as
// the very same doubles, null for what has no number, and the error report.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ParameterNames.h"
#include "textfiles/ResultJson.h"
#include "textfiles/StationColumns.h"

namespace fluvane {
namespace {

using Json = nlohmann::ordered_json;

// The fixed program name and version every test here expects back in the "program" and "version"
// fields.
const TProgramIdentity kProgram{"fluvane-test", "9.8"};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Gives the keys in document order, since ordered_json keeps insertion order, so comparing them
// checks both the key names and their order.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

// The order other programs see at the top level; both the converged and the error output must give
// exactly these keys in this order.
const std::vector<std::string> kTopLevelKeys = {
    "program", "version", "inputs", "outcome", "message", "sweeps", "entrance_pressure_Pa",
    "uniformity", "outflow_std_dev_cm3_s", "stations"};

// Reads 64 random bits as a double, so values come from every exponent range, including subnormals
// and -0.0; patterns with an all-ones exponent (infinity or NaN) are drawn again.
double RandomFiniteDouble(std::mt19937_64& random) {
    for (;;) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value)) return value;
    }
}

TResultRecord RandomRecord() {
    // The fixed seed makes every call give the same record, so a test can change a copy and still
    // compare with known values.
    std::mt19937_64 random(7);
    TResultRecord record;
    for (double& input : record.inputs) input = RandomFiniteDouble(random);
    for (TStationRow& row : record.stations) {
        for (const TStationColumn& column : kStationColumns) row.*column.field = RandomFiniteDouble(random);
    }
    // The entrance pressure is set to the first station's P, so the record's figures agree with
    // its table.
    record.entrancePressure = record.stations[0].P;
    // 0.1 + 0.2 is not 0.3 but the double whose shortest text needs 17 digits
    // (0.30000000000000004), so a writer that rounds would fail here.
    record.uniformity = 0.1 + 0.2;
    record.outflowStdDev = 0.052516802842993962;
    record.sweeps = 6;
    return record;
}

// Compares bit patterns, not values: 0.0 and -0.0 differ, and a null or string field fails instead
// of converting.
bool SameDouble(const Json& number, double expected) {
    if (!number.is_number()) return false;
    const double value = number.get<double>();
    return std::memcmp(&value, &expected, sizeof value) == 0;
}

TEST(ResultJson, AConvergedRunHasTheShapeAndTheExactDoubles) {
    const TResultRecord record = RandomRecord();
    const Json json = Json::parse(ResultJson(kProgram, record));

    EXPECT_EQ(Keys(json), kTopLevelKeys);
    EXPECT_EQ(json["program"], "fluvane-test");
    EXPECT_EQ(json["version"], "9.8");
    EXPECT_EQ(json["outcome"], "converged");
    EXPECT_TRUE(json["message"].is_null());
    EXPECT_EQ(json["sweeps"], 6);
    EXPECT_TRUE(SameDouble(json["entrance_pressure_Pa"], record.entrancePressure));
    EXPECT_TRUE(SameDouble(json["uniformity"], record.uniformity));
    EXPECT_TRUE(SameDouble(json["outflow_std_dev_cm3_s"], record.outflowStdDev));

    std::vector<std::string> shortNames;
    // Each input is keyed by its parameter's short name, in parameter order; the keys are gathered
    // here and their order is checked once the loop ends.
    for (int k = 0; k < kParameterCount; ++k) {
        shortNames.push_back(kParameterNames[k].shortName);
        EXPECT_TRUE(SameDouble(json["inputs"][kParameterNames[k].shortName], record.inputs[k])) << k;
    }
    EXPECT_EQ(Keys(json["inputs"]), shortNames);

    // Each station object starts with its 1-based number, then one key for each station column in
    // table order.
    std::vector<std::string> columns = {kStationNumberColumn};
    for (const TStationColumn& column : kStationColumns) columns.push_back(column.name);
    ASSERT_EQ(json["stations"].size(), 50u);
    for (int i = 1; i <= 50; ++i) {
        const Json& station = json["stations"][i - 1];
        EXPECT_EQ(Keys(station), columns);
        EXPECT_EQ(station["station"], i);
        for (const TStationColumn& column : kStationColumns) {
            EXPECT_TRUE(SameDouble(station[column.name], record.stations[i - 1].*column.field))
                << "station " << i << " " << column.name;
        }
    }
}

// A record read back from a result file knows neither the sweeps nor the
// outflow's standard deviation, and its values may be infinite or NaN.
TEST(ResultJson, ARunThatGaveUpSaysSoAndWhatHasNoNumberIsNull) {
    TResultRecord record = RandomRecord();
    record.gaveUp = true;
    // Zero sweeps, NaN and -infinity are values that have no number, and each must come out as
    // JSON null.
    record.sweeps = 0;
    record.outflowStdDev = kNaN;
    record.uniformity = -std::numeric_limits<double>::infinity();
    // Index 9 is station 10; the VISc field is written under the APP_VIS_C_Pa_s key.
    record.stations[9].VISc = kNaN;
    const Json json = Json::parse(ResultJson(kProgram, record));
    EXPECT_EQ(json["outcome"], "not_converged");
    EXPECT_EQ(json["message"], "Sorry, this case does not converge.");
    EXPECT_TRUE(json["sweeps"].is_null());
    EXPECT_TRUE(json["outflow_std_dev_cm3_s"].is_null());
    EXPECT_TRUE(json["uniformity"].is_null());
    EXPECT_TRUE(json["stations"][9]["APP_VIS_C_Pa_s"].is_null());
    // A run that gave up still lists all 50 stations, with its other fields written out.
    EXPECT_EQ(json["stations"].size(), 50u);
}

TEST(ResultJson, AnErrorHasItsMessageTheInputsReadAndNoFigures) {
    // Only the first two inputs were read; every later one must be null rather than zero.
    TInputsRead inputs;
    inputs[0] = 3.0;
    inputs[1] = 0.1;
    const Json json = Json::parse(ErrorJson(kProgram, inputs, "'abc' は浮動小数点数ではありません."));
    EXPECT_EQ(Keys(json), kTopLevelKeys);
    EXPECT_EQ(json["outcome"], "error");
    EXPECT_EQ(json["message"], "'abc' は浮動小数点数ではありません.");
    EXPECT_EQ(json["inputs"]["Ain"], 3.0);
    EXPECT_EQ(json["inputs"]["gamma"], 0.1);
    for (int k = 2; k < kParameterCount; ++k) EXPECT_TRUE(json["inputs"][kParameterNames[k].shortName].is_null());
    for (const char* figure : {"sweeps", "entrance_pressure_Pa", "uniformity", "outflow_std_dev_cm3_s"}) {
        EXPECT_TRUE(json[figure].is_null()) << figure;
    }
    // An error has no figures, yet "stations" is an empty array rather than null, so readers can
    // always iterate it.
    EXPECT_EQ(json["stations"], Json::array());
}

// An entry text from a data file can hold any bytes, and the message quotes it.
TEST(ResultJson, AMessageThatIsNotUtf8StillGivesJson) {
    const std::string message = "'\x83\xC1' は浮動小数点数ではありません.";
    // Json::parse throws on malformed UTF-8, so passing this parse shows ErrorJson turns the
    // message's stray bytes into valid text.
    const Json json = Json::parse(ErrorJson(kProgram, TInputsRead{}, message));
    EXPECT_EQ(json["message"], "'\xEF\xBF\xBD\xEF\xBF\xBD' は浮動小数点数ではありません.");
}

}  // namespace
}  // namespace fluvane
