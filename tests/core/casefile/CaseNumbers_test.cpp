// Numbers of a case by their dotted case-file names, as the studies vary them.

#include <gtest/gtest.h>

#include "model/ModelErrors.h"
#include "tests/core/casefile/CaseFileText.h"
#include "textfiles/CaseNumbers.h"
#include "textfiles/GeneralCaseJson.h"

namespace fluvane {
namespace {

using Json = nlohmann::ordered_json;

// Example reads the shared example case back from its JSON text, so each call gives a fresh case
// that one check can change without touching the next.
model::TGeneralCase Example() { return ReadGeneralCase(testing::ExampleCase().dump()); }

// TableExample turns the taper cavity into a three-point table and the single die temperature into
// a two-point table, so that indexed names such as "area_cm2[1]" and "C[1]" have arrays to reach
// into.
model::TGeneralCase TableExample() {
    Json json = testing::ExampleCase();
    json["die"]["cavity"] = {{"profile", "table"}, {"x_cm", {0, 33, 66}}, {"area_cm2", {3, 2, 1}},
                             {"perimeter_cm", {6, 5, 4}}};
    json["process"]["temperature_C"] = {{"x_cm", {0, 66}}, {"C", {25, 35}}};
    return ReadGeneralCase(json.dump());
}

// Besides the value that is set, the first case also reads entranceLength (3 in the example), to
// show that a sibling number in the same object keeps its value.
TEST(CaseNumbers, ANamedNumberIsSetAndTheRestKept) {
    const model::TGeneralCase c = WithCaseNumber(Example(), "die.land.end_cm", 2.7);
    EXPECT_EQ(c.die.land.endLength, 2.7);
    EXPECT_EQ(c.die.land.entranceLength, 3);
    EXPECT_EQ(WithCaseNumber(Example(), "fluid.n", 0.3).fluid.n, 0.3);
    EXPECT_EQ(WithCaseNumber(Example(), "process.temperature_C", 30).process.temperature, 30);
    EXPECT_EQ(WithCaseNumber(Example(), "fluid.temperature.activation_energy_J_mol", 5e4).fluid.temperature->activationEnergy,
              5e4);
    EXPECT_EQ(WithCaseNumber(Example(), "numerics.stations", 11).numerics.stations, 11);
    // Index 1 of the areas {3, 2, 1} is the middle value, so setting it to 2.5 gives {3, 2.5, 1}
    // and leaves both ends as they were.
    EXPECT_EQ(WithCaseNumber(TableExample(), "die.cavity.area_cm2[1]", 2.5).die.cavity.area,
              (std::vector<double>{3, 2.5, 1}));
    EXPECT_EQ(CaseNumber(TableExample(), "process.temperature_C.C[1]"), 35);
    // An optional number the case leaves out is put in.
    EXPECT_EQ(WithCaseNumber(Example(), "process.dead_zone_wall_stress_Pa", 3).process.deadZoneWallStress, 3);
}

// The names fail for different reasons: a key of another fluid model, a wrong letter case, a text,
// an object, an empty path segment, an index on a plain number, an index past the three areas, an
// index that is not a number, and a table named as if it were a single number.
TEST(CaseNumbers, ANameThatIsNoNumberOfTheCaseIsRefused) {
    const struct {
        model::TGeneralCase base;
        const char* name;
    } cases[] = {
        {Example(), "fluid.eta_inf_Pa_s"},  // not a power-law parameter
        {Example(), "fluid.N"},
        {Example(), "die.feed"},            // a word
        {Example(), "die.cavity"},          // an object
        {Example(), "fluid..n"},
        {Example(), "fluid.n[0]"},
        {TableExample(), "die.cavity.area_cm2[3]"},
        {TableExample(), "die.cavity.area_cm2[x]"},
        {TableExample(), "process.temperature_C"},  // a table here
    };
    // Only a TInvalidCase carrying the exact message passes; a call that returns counts as a
    // failure, and any other exception escapes the loop and fails the test.
    for (const auto& c : cases) {
        try {
            WithCaseNumber(c.base, c.name, 1);
            ADD_FAILURE() << "taken: " << c.name;
        } catch (const model::TInvalidCase& error) {
            EXPECT_EQ(std::string(error.what()), std::string(c.name) + ": is not a number of this case");
        }
    }
}

}  // namespace
}  // namespace fluvane
