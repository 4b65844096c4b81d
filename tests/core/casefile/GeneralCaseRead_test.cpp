// Reading case files: what a file says lands in its field, and every file that
// cannot be used is refused with the key's path and why.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/ModelErrors.h"
#include "tests/core/casefile/CaseFileText.h"
#include "textfiles/GeneralCaseJson.h"

namespace fluvane {
namespace {

using Json = nlohmann::ordered_json;
using Pointer = Json::json_pointer;

// Text writes the JSON with a two-space indent, as a case file written by hand might look.
std::string Text(const Json& json) { return json.dump(2); }

// The message the reader refuses the text with, or "" when it reads it.
std::string Refusal(const std::string& text) {
    try {
        ReadGeneralCase(text);
    } catch (const model::TInvalidCase& error) {
        return error.what();
    }
    return "";
}

// Every field of the example is checked, the optional temperature law included, so a key that
// fills the wrong field shows here.
TEST(GeneralCaseRead, TheExampleFillsEveryField) {
    const model::TGeneralCase c = ReadGeneralCase(Text(testing::ExampleCase()));
    EXPECT_EQ(c.name, "Line 3, anode slurry");
    EXPECT_EQ(c.die.feed, model::TFeed::end);
    EXPECT_EQ(c.die.width, 66);
    EXPECT_EQ(c.die.cavity.kind, model::TCavityProfile::TKind::taper);
    EXPECT_EQ(c.die.cavity.entranceArea, 3);
    EXPECT_EQ(c.die.cavity.entrancePerimeter, 6.14);
    EXPECT_EQ(c.die.cavity.taperFactor, 0.1);
    EXPECT_EQ(c.die.land.kind, model::TLandProfile::TKind::linear);
    EXPECT_EQ(c.die.land.entranceLength, 3);
    EXPECT_EQ(c.die.land.endLength, 2.5);
    EXPECT_EQ(c.die.gap.kind, model::TGapProfile::TKind::constant);
    EXPECT_EQ(c.die.gap.gap, 0.0254);
    EXPECT_EQ(c.die.frictionShapeFactor, 16);
    EXPECT_EQ(c.die.inertiaShapeFactor, 1.3);
    EXPECT_EQ(c.fluid.model, model::TFluidModel::power_law);
    EXPECT_EQ(c.fluid.eta0, 10);
    EXPECT_EQ(c.fluid.gamma0, 1);
    EXPECT_EQ(c.fluid.n, 0.5);
    EXPECT_EQ(c.fluid.density, 1.2);
    ASSERT_TRUE(c.fluid.temperature);
    EXPECT_EQ(c.fluid.temperature->law, model::TTemperatureLaw::TLaw::arrhenius);
    EXPECT_EQ(c.fluid.temperature->activationEnergy, 40000);
    EXPECT_EQ(c.fluid.temperature->referenceTemperature, 25);
    EXPECT_EQ(c.process.flow, 33);
    EXPECT_EQ(c.process.temperature, 25);
    EXPECT_FALSE(c.process.temperatureTable);
    EXPECT_FALSE(c.process.deadZoneWallStress);
    EXPECT_EQ(c.numerics.stations, 51);
    EXPECT_EQ(c.numerics.relativeTolerance, 1e-8);
}

// Every choice is switched to its other form: centre feed, tables for cavity, land and gap, a
// cross fluid with a WLF law, and a die temperature table with a dead-zone stress. Removing
// numerics and name then checks their defaults.
TEST(GeneralCaseRead, TablesAndTheOtherChoicesFillTheirFields) {
    Json json = testing::ExampleCase();
    json["die"]["feed"] = "centre";
    json["die"]["cavity"] = {{"profile", "table"}, {"x_cm", {0, 33}}, {"area_cm2", {3, 1}}, {"perimeter_cm", {6, 4}}};
    json["die"]["land"] = {{"profile", "table"}, {"x_cm", {0, 33}}, {"length_cm", {3, 2}}};
    json["die"]["gap"] = {{"profile", "table"}, {"x_cm", {0, 33}}, {"cm", {0.03, 0.02}}};
    json["fluid"] = {{"model", "cross"}, {"eta0_Pa_s", 8},   {"eta_inf_Pa_s", 0.05},
                     {"lambda_s", 0.5},  {"m", 0.6},         {"density_g_cm3", 1.1},
                     {"temperature", {{"law", "wlf"}, {"C1", 8.86}, {"C2_K", 101.6}, {"reference_C", 20}}}};
    json["process"] = {{"flow_cm3_s", 60}, {"temperature_C", {{"x_cm", {0, 33}}, {"C", {25, 35}}}},
                       {"dead_zone_wall_stress_Pa", 2}};
    json.erase("numerics");
    json.erase("name");
    const model::TGeneralCase c = ReadGeneralCase(Text(json));
    EXPECT_EQ(c.name, "");
    EXPECT_EQ(c.die.feed, model::TFeed::centre);
    EXPECT_EQ(c.die.cavity.kind, model::TCavityProfile::TKind::table);
    EXPECT_EQ(c.die.cavity.x, (std::vector<double>{0, 33}));
    EXPECT_EQ(c.die.cavity.area, (std::vector<double>{3, 1}));
    EXPECT_EQ(c.die.cavity.perimeter, (std::vector<double>{6, 4}));
    EXPECT_EQ(c.die.land.kind, model::TLandProfile::TKind::table);
    EXPECT_EQ(c.die.land.length.value, (std::vector<double>{3, 2}));
    EXPECT_EQ(c.die.gap.kind, model::TGapProfile::TKind::table);
    EXPECT_EQ(c.die.gap.table.value, (std::vector<double>{0.03, 0.02}));
    EXPECT_EQ(c.fluid.model, model::TFluidModel::cross);
    EXPECT_EQ(c.fluid.eta0, 8);
    EXPECT_EQ(c.fluid.etaInf, 0.05);
    EXPECT_EQ(c.fluid.lambda, 0.5);
    EXPECT_EQ(c.fluid.m, 0.6);
    EXPECT_EQ(c.fluid.temperature->law, model::TTemperatureLaw::TLaw::wlf);
    EXPECT_EQ(c.fluid.temperature->C1, 8.86);
    EXPECT_EQ(c.fluid.temperature->C2, 101.6);
    EXPECT_EQ(c.fluid.temperature->referenceTemperature, 20);
    // Given a table, the single die temperature stays empty; the two forms do not appear together.
    EXPECT_FALSE(c.process.temperature);
    ASSERT_TRUE(c.process.temperatureTable);
    EXPECT_EQ(c.process.temperatureTable->value, (std::vector<double>{25, 35}));
    EXPECT_EQ(c.process.deadZoneWallStress, 2);
    // The numerics' defaults.
    EXPECT_EQ(c.numerics.stations, 51);
    EXPECT_EQ(c.numerics.relativeTolerance, 1e-8);
}

// what labels the case on failure; edit makes one change to a fresh example; message is the exact
// refusal expected.
struct BadCase {
    const char* what;
    std::function<void(Json&)> edit;
    const char* message;
};

// Non-const operator[] with a JSON pointer creates keys that are missing, so Set can add an
// unknown key as well as replace a value.
void Set(Json& json, const char* pointer, Json value) { json[Pointer(pointer)] = std::move(value); }
void Remove(Json& json, const char* parent, const char* key) { json[Pointer(parent)].erase(key); }

// A refusal names the key by its path, with dots between keys and an index in brackets, so
// /process/temperature_C/C/1 reads as process.temperature_C.C[1]. A bad value is shown as written,
// with texts in quotes, and arrays and objects by their kind. 2147483647 is the largest 32-bit
// int.
const std::vector<BadCase> kBadCases = {
    {"a key the fluid lacks", [](Json& j) { Remove(j, "/fluid", "n"); }, "fluid.n: missing"},
    {"a number as a text", [](Json& j) { Set(j, "/die/width_cm", "66"); },
     "die.width_cm: must be a number, got \"66\""},
    {"an unknown key", [](Json& j) { Set(j, "/die/cavity/taper", 0.1); }, "die.cavity.taper: unknown key"},
    {"a key of another fluid model", [](Json& j) { Set(j, "/fluid/eta_inf_Pa_s", 0.1); },
     "fluid.eta_inf_Pa_s: unknown key"},
    {"a key of the other profile", [](Json& j) { Set(j, "/die/land/length_cm", Json::array({3, 2})); },
     "die.land.length_cm: unknown key"},
    {"an unknown key at the top", [](Json& j) { Set(j, "/Die", Json::object()); }, "Die: unknown key"},
    {"a feed misspelt", [](Json& j) { Set(j, "/die/feed", "center"); },
     "die.feed: must be \"end\" or \"centre\", got \"center\""},
    {"an unknown fluid model", [](Json& j) { Set(j, "/fluid/model", "carreau"); },
     "fluid.model: must be one of \"newtonian\", \"power_law\", \"carreau_yasuda\", \"cross\" or "
     "\"herschel_bulkley\", got \"carreau\""},
    {"a profile that is not a text", [](Json& j) { Set(j, "/die/gap/profile", 1); },
     "die.gap.profile: must be \"constant\" or \"table\", got 1"},
    {"a missing profile", [](Json& j) { Remove(j, "/die/cavity", "profile"); }, "die.cavity.profile: missing"},
    {"an unknown temperature law", [](Json& j) { Set(j, "/fluid/temperature/law", "vft"); },
     "fluid.temperature.law: must be \"arrhenius\" or \"wlf\", got \"vft\""},
    {"a WLF law without C2",
     [](Json& j) { Set(j, "/fluid/temperature", {{"law", "wlf"}, {"C1", 8.86}, {"reference_C", 25}}); },
     "fluid.temperature.C2_K: missing"},
    {"a later case-file version", [](Json& j) { Set(j, "/fluvane_case", 2); },
     "fluvane_case: must be 1 (the case-file version this program reads), got 2"},
    {"no case-file version", [](Json& j) { j.erase("fluvane_case"); }, "fluvane_case: missing"},
    {"a fractional station count", [](Json& j) { Set(j, "/numerics/stations", 51.5); },
     "numerics.stations: must be a whole number, got 51.5"},
    {"a station count beyond every whole number a count holds", [](Json& j) { Set(j, "/numerics/stations", 1e10); },
     "numerics.stations: must be a whole number of at most 2147483647, got 10000000000.0"},
    {"a tolerance of null", [](Json& j) { Set(j, "/numerics/relative_tolerance", nullptr); },
     "numerics.relative_tolerance: must be a number, got null"},
    {"an object as a number", [](Json& j) { Set(j, "/fluid/density_g_cm3", {{"value", 1.2}}); },
     "fluid.density_g_cm3: must be a number, got an object"},
    {"the die as an array", [](Json& j) { Set(j, "/die", Json::array()); }, "die: must be an object, got an array"},
    {"a name that is not a text", [](Json& j) { Set(j, "/name", 3); }, "name: must be a string, got 3"},
    {"a missing process", [](Json& j) { j.erase("process"); }, "process: missing"},
    {"the die temperature as a text", [](Json& j) { Set(j, "/process/temperature_C", "25"); },
     "process.temperature_C: must be a number or an object with x_cm and C, got \"25\""},
    {"a text in a temperature table",
     [](Json& j) { Set(j, "/process/temperature_C", {{"x_cm", {0, 66}}, {"C", {25, "hot"}}}); },
     "process.temperature_C.C[1]: must be a number, got \"hot\""},
    {"a table with fewer areas than positions",
     [](Json& j) {
         // Three positions and two areas: the count of x_cm sets how many values each other column
         // of the table must hold.
         Set(j, "/die/cavity",
             {{"profile", "table"}, {"x_cm", {0, 33, 66}}, {"area_cm2", {3, 2}}, {"perimeter_cm", {6, 5, 4}}});
     },
     "die.cavity.area_cm2: must hold one value for each of the 3 x_cm positions, got 2"},
    {"a table's positions as a number",
     [](Json& j) { Set(j, "/die/land", {{"profile", "table"}, {"x_cm", 0}, {"length_cm", {3}}}); },
     "die.land.x_cm: must be an array of numbers, got 0"},
};

TEST(GeneralCaseRead, EachUnusableFileIsRefusedWithThePathAndWhy) {
    // Each bad case starts from a fresh example, so exactly one change stands between a readable
    // case and its refusal.
    for (const BadCase& bad : kBadCases) {
        Json json = testing::ExampleCase();
        bad.edit(json);
        EXPECT_EQ(Refusal(Text(json)), bad.message) << bad.what;
    }
}

// A key given twice is refused, instead of one of its two values being kept; a top-level array and
// a number beyond the range of a double are refused with "case file" in place of a key path.
TEST(GeneralCaseRead, TextsThatAreNoCaseObjectAreRefusedWithThePlace) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"{\n  \"fluvane_case\": 1,\n  \"die\": {\"width_cm\": 66, \"width_cm\": 60}\n}",
         "die.width_cm: given twice"},
        {"{\"fluvane_case\": 1, \"fluvane_case\": 1}", "fluvane_case: given twice"},
        {"[1]", "case file: must be a JSON object, got an array"},
        {"{\"fluvane_case\": 1e400}", "case file: number overflow parsing '1e400'"},
    };
    for (const auto& c : cases) EXPECT_EQ(Refusal(c.text), c.message) << c.text;
}

TEST(GeneralCaseRead, ASyntaxErrorIsNamedByLineAndColumn) {
    // The comma after "end" is missing: the parser stops at the end of the next
    // key, the token it cannot take (line 4, columns 5 to 14).
    const std::string text = "{\n  \"fluvane_case\": 1,\n  \"die\": {\"feed\": \"end\"\n    \"width_cm\": 66}\n}\n";
    // rfind(prefix, 0) == 0 tests only that the message begins with the place and the parser's
    // first words, leaving the rest of the parser's text free.
    EXPECT_EQ(Refusal(text).rfind("line 4, column 14: syntax error while parsing object - unexpected string literal", 0), 0u) << Refusal(text);
    EXPECT_EQ(Refusal("").rfind("line 1, column 1: ", 0), 0u) << Refusal("");
}

}  // namespace
}  // namespace fluvane
