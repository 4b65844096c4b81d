// A classic case as a general case and back: each of the fourteen values in its
// own key, and a case outside the classic family refused at the key that
// puts it outside.

#include <gtest/gtest.h>

#include <functional>

#include "run/ClassicCase.h"
#include "model/ModelErrors.h"

namespace fluvane {
namespace {

// Fourteen different values, so that two swapped fields show.
TAnalysisParameters DistinctValues() {
    // kParameterFields holds pointers to members, so field k gets 1.25 + k: field 0 gets 1.25 and
    // field 13 gets 14.25, and no two fields hold the same value.
    TAnalysisParameters parameters;
    for (int k = 0; k < kParameterCount; ++k) parameters.*kParameterFields[k] = 1.25 + k;
    return parameters;
}

// The expected numbers follow the order of kParameterFields: entrance area 1.25 is field 0, taper
// factor 2.25 is field 1, and so on up to flow 14.25 as field 13. Keys that no classic value
// carries take fixed choices: end feed, taper cavity, linear land, constant gap and a power-law
// fluid.
TEST(ClassicCase, EachValueLandsInItsKey) {
    const model::TGeneralCase c = GeneralCaseOfClassic(DistinctValues(), "line 3.dat");
    EXPECT_EQ(c.name, "line 3.dat");
    EXPECT_EQ(c.die.feed, model::TFeed::end);
    EXPECT_EQ(c.die.cavity.kind, model::TCavityProfile::TKind::taper);
    EXPECT_EQ(c.die.cavity.entranceArea, 1.25);
    EXPECT_EQ(c.die.cavity.taperFactor, 2.25);
    EXPECT_EQ(c.die.cavity.entrancePerimeter, 3.25);
    EXPECT_EQ(c.die.land.kind, model::TLandProfile::TKind::linear);
    EXPECT_EQ(c.die.land.entranceLength, 4.25);
    EXPECT_EQ(c.die.land.endLength, 5.25);
    EXPECT_EQ(c.die.width, 6.25);
    EXPECT_EQ(c.die.gap.kind, model::TGapProfile::TKind::constant);
    EXPECT_EQ(c.die.gap.gap, 7.25);
    EXPECT_EQ(c.die.frictionShapeFactor, 8.25);
    EXPECT_EQ(c.die.inertiaShapeFactor, 9.25);
    EXPECT_EQ(c.fluid.model, model::TFluidModel::power_law);
    EXPECT_EQ(c.fluid.eta0, 10.25);
    EXPECT_EQ(c.fluid.gamma0, 11.25);
    EXPECT_EQ(c.fluid.n, 12.25);
    EXPECT_EQ(c.fluid.density, 13.25);
    // The classic values hold no temperature law and no dead-zone stress, so both optionals stay
    // empty, and the die temperature is fixed at 25.
    EXPECT_FALSE(c.fluid.temperature);
    EXPECT_EQ(c.process.flow, 14.25);
    EXPECT_EQ(c.process.temperature, 25);
    EXPECT_FALSE(c.process.deadZoneWallStress);
}

TEST(ClassicCase, TheFourteenValuesComeBack) {
    // An empty name is enough here because the name is not one of the fourteen values; streaming k
    // on a failure names the field index that came back wrong.
    const TAnalysisParameters back = ClassicParametersOfCase(GeneralCaseOfClassic(DistinctValues(), ""));
    for (int k = 0; k < kParameterCount; ++k) EXPECT_EQ(back.*kParameterFields[k], 1.25 + k) << k;
}

// Each edit moves one key of an otherwise classic case outside the family. The refusal must name
// that key's path, the only value the classic engine takes, and the value found.
TEST(ClassicCase, ACaseOutsideTheClassicFamilyIsRefusedWithTheKeyAndWhy) {
    const struct {
        std::function<void(model::TGeneralCase&)> edit;
        const char* message;
    } cases[] = {
        {[](model::TGeneralCase& c) { c.die.feed = model::TFeed::centre; },
         "die.feed: the classic engine takes \"end\" only, got \"centre\""},
        {[](model::TGeneralCase& c) { c.die.cavity.kind = model::TCavityProfile::TKind::table; },
         "die.cavity.profile: the classic engine takes \"taper\" only, got \"table\""},
        {[](model::TGeneralCase& c) { c.die.land.kind = model::TLandProfile::TKind::table; },
         "die.land.profile: the classic engine takes \"linear\" only, got \"table\""},
        {[](model::TGeneralCase& c) { c.die.gap.kind = model::TGapProfile::TKind::table; },
         "die.gap.profile: the classic engine takes \"constant\" only, got \"table\""},
        {[](model::TGeneralCase& c) { c.fluid.model = model::TFluidModel::herschel_bulkley; },
         "fluid.model: the classic engine takes \"power_law\" only, got \"herschel_bulkley\""},
        {[](model::TGeneralCase& c) { c.fluid.temperature = model::TTemperatureLaw{}; },
         "fluid.temperature: the classic engine has no temperature law"},
    };
    for (const auto& c : cases) {
        // A fresh case for each edit keeps the edits from adding up; an earlier edit left in place
        // would make a later case fail at the earlier key.
        model::TGeneralCase generalCase = GeneralCaseOfClassic(DistinctValues(), "");
        c.edit(generalCase);
        try {
            ClassicParametersOfCase(generalCase);
            ADD_FAILURE() << "taken: " << c.message;
        } catch (const model::TInvalidCase& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace fluvane
