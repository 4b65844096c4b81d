// Every value the general model cannot use is refused with its case-file path
// and why, before any solve.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ModelCases.h"
#include "model/CaseChecks.h"
#include "model/GeneralSolve.h"
#include "model/ModelErrors.h"

namespace fluvane::model {
namespace {

using testing::DefaultCase;

// Each refusal names a label, an edit that spoils an otherwise valid case, and the exact message
// CheckCase must give; labels beginning with "table" start from the table case instead of the
// default one.
struct TRefusal {
    const char* what;
    std::function<void(TGeneralCase&)> change;
    std::string message;
};

// Returns the refusal text, or an empty string when CheckCase accepts the case; any exception
// other than TInvalidCase propagates and fails the test.
std::string MessageOf(const TGeneralCase& c)
{
    try {
        CheckCase(c);
    } catch (const TInvalidCase& refusal) {
        return refusal.what();
    }
    return "";
}

// Every table runs from the feed at x = 0 to 66 cm, which the refusals show must be the cavity's
// length from the feed for an end-fed die; the single temperature is cleared so that the table
// alone supplies it.
TGeneralCase TableCase()
{
    TGeneralCase c = DefaultCase();
    c.die.cavity.kind = TCavityProfile::TKind::table;
    c.die.cavity.x = {0, 30, 66};
    c.die.cavity.area = {3, 2, 1};
    c.die.cavity.perimeter = {6.14, 5, 4};
    c.die.land.kind = TLandProfile::TKind::table;
    // A land or gap table is an {x, value} pair of lists that must be equally long.
    c.die.land.length = {{0, 66}, {3, 2.5}};
    c.die.gap.kind = TGapProfile::TKind::table;
    c.die.gap.table = {{0, 66}, {0.0254, 0.0254}};
    c.process.temperature.reset();
    c.process.temperatureTable = TTable{{0, 66}, {25, 30}};
    return c;
}

// Every comparison with NaN is false, so a "> 0" check refuses it and prints the value as "nan".
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(CaseChecks, TheDefaultAndATableCaseAreAccepted)
{
    EXPECT_EQ(MessageOf(DefaultCase()), "");
    EXPECT_EQ(MessageOf(TableCase()), "");
    TGeneralCase centre = TableCase();
    centre.die.feed = TFeed::centre;
    centre.die.width = 132;  // the tables reach x = W/2 = 66 cm
    EXPECT_EQ(MessageOf(centre), "");
}

class CaseRefusal : public ::testing::TestWithParam<TRefusal> {};

TEST_P(CaseRefusal, NamesThePathAndWhy)
{
    // find(...) == 0 means only labels that begin with "table" use the table case.
    TGeneralCase c = std::string(GetParam().what).find("table") == 0 ? TableCase() : DefaultCase();
    GetParam().change(c);
    EXPECT_EQ(MessageOf(c), GetParam().message);
    // The same refusal must also stop a solve before it starts.
    EXPECT_THROW(SolveGeneralCase(c), TInvalidCase);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CaseRefusal,
    ::testing::Values(
        TRefusal{"width", [](TGeneralCase& c) { c.die.width = 0; }, "die.width_cm: must be > 0, got 0"},
        TRefusal{"area", [](TGeneralCase& c) { c.die.cavity.entranceArea = -3; },
                 "die.cavity.entrance_area_cm2: must be > 0, got -3"},
        TRefusal{"perimeter", [](TGeneralCase& c) { c.die.cavity.entrancePerimeter = kNaN; },
                 "die.cavity.entrance_perimeter_cm: must be > 0, got nan"},
        TRefusal{"taper at 1", [](TGeneralCase& c) { c.die.cavity.taperFactor = 1; },
                 "die.cavity.taper_factor: must be < 1: the closed end is then not integrable (the inertia term "
                 "grows as (1 - x/L)^(1 - 2γ)), got 1"},
        TRefusal{"taper for n > 1",
                 [](TGeneralCase& c) {
                     // With n = 3 the bound 2(n + 1)/(3n + 1) is 8/10, and a taper equal to it is
                     // refused; 0.79 below is accepted.
                     c.fluid.n = 3;
                     c.die.cavity.taperFactor = 0.8;
                 },
                 "die.cavity.taper_factor: must be < 2(n + 1)/(3n + 1) = 0.80000000000000004 for a power law with "
                 "n = 3: the closed end is then not integrable, got 0.80000000000000004"},
        TRefusal{"taper of infinite volume", [](TGeneralCase& c) { c.die.cavity.taperFactor = -1; },
                 "die.cavity.taper_factor: must be > -1: the cavity's volume is then infinite, got -1"},
        TRefusal{"land entrance", [](TGeneralCase& c) { c.die.land.entranceLength = 0; },
                 "die.land.entrance_cm: must be > 0, got 0"},
        TRefusal{"land end", [](TGeneralCase& c) { c.die.land.endLength = -2.5; }, "die.land.end_cm: must be > 0, got -2.5"},
        TRefusal{"gap", [](TGeneralCase& c) { c.die.gap.gap = 0; }, "die.gap.cm: must be > 0, got 0"},
        TRefusal{"friction", [](TGeneralCase& c) { c.die.frictionShapeFactor = 0; },
                 "die.friction_shape_factor: must be > 0, got 0"},
        TRefusal{"inertia", [](TGeneralCase& c) { c.die.inertiaShapeFactor = -1.3; },
                 "die.inertia_shape_factor: must be >= 0, got -1.3"},
        TRefusal{"density", [](TGeneralCase& c) { c.fluid.density = -1; }, "fluid.density_g_cm3: must be >= 0, got -1"},
        TRefusal{"flow", [](TGeneralCase& c) { c.process.flow = 0; }, "process.flow_cm3_s: must be > 0, got 0"},
        TRefusal{"temperature", [](TGeneralCase& c) { c.process.temperature = -300; },
                 "process.temperature_C: must be > -273.14999999999998, got -300"},
        TRefusal{"no temperature", [](TGeneralCase& c) { c.process.temperature.reset(); },
                 "process.temperature_C: must be either a number or a table"},
        TRefusal{"WLF beyond its pole",
                 [](TGeneralCase& c) {
                     // The WLF law holds only above T_ref − C2 = 100 − 51.6 = 48.4 °C, so 40 °C is
                     // refused.
                     c.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::wlf, 0, 17.44, 51.6, 100};
                     c.process.temperature = 40;
                 },
                 "process.temperature_C: the fluid's WLF law holds only above T_ref - C2 = 48.399999999999999 °C, got 40"},
        TRefusal{"Arrhenius without a finite shift",
                 [](TGeneralCase& c) {
                     // At −200 °C, though above absolute zero, this law's shift factor is not
                     // finite, so the temperature is refused.
                     c.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::arrhenius, 4e6, 0, 0, 25};
                     c.process.temperature = -200;
                 },
                 "process.temperature_C: the fluid's temperature law has no finite shift factor at -200 °C"},
        TRefusal{"dead zone", [](TGeneralCase& c) { c.process.deadZoneWallStress = 0; },
                 "process.dead_zone_wall_stress_Pa: must be > 0, got 0"},
        TRefusal{"stations", [](TGeneralCase& c) { c.numerics.stations = 1; }, "numerics.stations: must be >= 2, got 1"},
        TRefusal{"tolerance", [](TGeneralCase& c) { c.numerics.relativeTolerance = 1e-2; },
                 "numerics.relative_tolerance: must be between 1e-13 and 1e-3, got 0.01"},
        TRefusal{"table: one point", [](TGeneralCase& c) { c.die.cavity.x = {0}; },
                 "die.cavity.x_cm: needs at least 2 positions, got 1"},
        TRefusal{"table: not from the feed", [](TGeneralCase& c) { c.die.land.length.x = {1, 66}; },
                 "die.land.x_cm[0]: must be 0 (the feed), got 1"},
        TRefusal{"table: not to the end", [](TGeneralCase& c) { c.die.gap.table.x = {0, 60}; },
                 "die.gap.x_cm[1]: must be 66 (the cavity's length from the feed), got 60"},
        TRefusal{"table: centre-fed to the end of the half",
                 [](TGeneralCase& c) { c.die.feed = TFeed::centre; },
                 "die.cavity.x_cm[2]: must be 33 (the cavity's length from the feed), got 66"},
        TRefusal{"table: not increasing", [](TGeneralCase& c) { c.die.cavity.x = {0, 30, 30, 66}; },
                 "die.cavity.x_cm[2]: must be > the position before it (30), got 30"},
        TRefusal{"table: lengths differ", [](TGeneralCase& c) { c.die.cavity.area = {3, 2}; },
                 "die.cavity.area_cm2: must have as many entries as die.cavity.x_cm (3), got 2"},
        TRefusal{"table: a zero perimeter", [](TGeneralCase& c) { c.die.cavity.perimeter = {6.14, 0, 4}; },
                 "die.cavity.perimeter_cm[1]: must be > 0, got 0"},
        TRefusal{"table: a land", [](TGeneralCase& c) { c.die.land.length.value = {3, -1}; },
                 "die.land.length_cm[1]: must be > 0, got -1"},
        TRefusal{"table: a gap", [](TGeneralCase& c) { c.die.gap.table.value = {0.0254}; },
                 "die.gap.cm: must have as many entries as die.gap.x_cm (2), got 1"},
        TRefusal{"table: a temperature", [](TGeneralCase& c) { c.process.temperatureTable->value = {25, -280}; },
                 "process.temperature_C.C[1]: must be > -273.14999999999998, got -280"}),
    [](const ::testing::TestParamInfo<TRefusal>& info) {
        std::string name;
        // Each character that is not a letter or digit becomes an underscore, so "table: one
        // point" names the test table__one_point.
        for (const char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

// γ ≤ 0 is a cavity that does not close, and any γ below 1 closes integrably.
TEST(CaseChecks, TapersThatDoNotCloseAndTapersBelowTheLimitAreAccepted)
{
    // All of these lie strictly between the bounds −1 and 1 that the refusals give for the default
    // fluid.
    for (const double gamma : {-0.9, -0.5, 0.0, 0.4, 0.99}) {
        TGeneralCase c = DefaultCase();
        c.die.cavity.taperFactor = gamma;
        EXPECT_EQ(MessageOf(c), "") << "γ = " << gamma;
    }
    TGeneralCase thickening = DefaultCase();
    thickening.fluid.n = 3;
    // Just below the n = 3 bound of 0.8, so the taper is accepted.
    thickening.die.cavity.taperFactor = 0.79;
    EXPECT_EQ(MessageOf(thickening), "");
}

}  // namespace
}  // namespace fluvane::model
