/*
 * CheckCase checks a general case one section at a time and throws TInvalidCase at the first value
 * out of range, naming its case-file path. The order is the die width, the die (cavity, land, gap
 * and shape factors), the fluid's density, the numerics, the fluid, and last the process. The
 * length that every position table must span is derived once from the width and the feed, then
 * passed down. Each helper negates a comparison joined with isfinite, so NaN and infinities are
 * refused with the other bad values.
 */
#include "model/CaseChecks.h"

#include "model/FlowCurve.h"
#include "model/FluidChecks.h"
#include "model/ModelErrors.h"

#include <cmath>
#include <sstream>

namespace fluvane::model {

namespace {

// Seventeen significant digits let a quoted value round-trip. For example, 0.1 prints as
// 0.10000000000000001, so a value just past a bound is not shown as the bound itself.
std::string Number(double value)
{
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// Every comparison fails for NaN, so a NaN is refused as out of range.
void RequireAbove(const std::string& path, double value, double bound)
{
    if (!(value > bound && std::isfinite(value))) throw TInvalidCase(path, "must be > " + Number(bound) + ", got " + Number(value));
}

// Like RequireAbove, but the bound itself passes, so 0 is accepted for the density and the inertia
// shape factor.
void RequireAtLeast(const std::string& path, double value, double bound)
{
    if (!(value >= bound && std::isfinite(value))) throw TInvalidCase(path, "must be >= " + Number(bound) + ", got " + Number(value));
}

// For example, "die.gap.cm" and 2 give "die.gap.cm[2]".
std::string Element(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// x from the feed: at least two points, the first 0, the last L, strictly increasing.
void CheckPositions(const std::string& path, const std::vector<double>& x, double length)
{
    // The size is checked first, so front() and back() below always have an element to read.
    if (x.size() < 2) throw TInvalidCase(path, "needs at least 2 positions, got " + std::to_string(x.size()));
    // The comparison is exact, so a first position of 1e-12 is refused.
    if (x.front() != 0) throw TInvalidCase(Element(path, 0), "must be 0 (the feed), got " + Number(x.front()));
    // Each position is compared with the one before it, which has already passed. An infinite x[i]
    // passes the > test but fails isfinite, and a NaN fails the > test.
    for (std::size_t i = 1; i < x.size(); ++i)
        if (!(x[i] > x[i - 1] && std::isfinite(x[i])))
            throw TInvalidCase(Element(path, i), "must be > the position before it (" + Number(x[i - 1]) +
                                                     "), got " + Number(x[i]));
    // Exact equality: with a centre feed and a width of 40, the last position must be exactly 20.
    if (x.back() != length)
        throw TInvalidCase(Element(path, x.size() - 1),
                           "must be " + Number(length) + " (the cavity's length from the feed), got " + Number(x.back()));
}

void CheckValues(const std::string& path, const std::string& positionsPath, const std::vector<double>& values,
                 std::size_t count, double bound)
{
    // Here count is the position count, which CheckPositions has already required to be at least
    // 2.
    if (values.size() != count)
        throw TInvalidCase(path, "must have as many entries as " + positionsPath + " (" + std::to_string(count) +
                                     "), got " + std::to_string(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) RequireAbove(Element(path, i), values[i], bound);
}

void CheckTable(const std::string& prefix, const std::string& valueKey, const TTable& table, double length, double bound)
{
    CheckPositions(prefix + ".x_cm", table.x, length);
    CheckValues(prefix + "." + valueKey, prefix + ".x_cm", table.value, table.x.size(), bound);
}

// The closed end A = Ain·(1 − x/L)^γ is integrable for γ < 1 (the inertia term
// grows as (L − x)^(1 − 2γ)) and, for a power law with n > 1 (or a
// Herschel–Bulkley fluid, a power law at the high shear rates of a closing end),
// for γ < 2(n + 1)/(3n + 1) (friction grows as (L − x)^(n − (3n + 1)γ/2)).
void CheckTaperFactor(const double gamma, const TFluid& fluid)
{
    const std::string path = "die.cavity.taper_factor";
    // This test must come first, because a NaN fails every comparison below and would pass all
    // three bound tests.
    if (!std::isfinite(gamma)) throw TInvalidCase(path, "must be a finite number, got " + Number(gamma));
    if (gamma >= 1)
        throw TInvalidCase(path, "must be < 1: the closed end is then not integrable (the inertia term grows as "
                                 "(1 - x/L)^(1 - 2γ)), got " + Number(gamma));
    const bool powerLawAtHighRates = fluid.model == TFluidModel::power_law || fluid.model == TFluidModel::herschel_bulkley;
    // For n = 2 the bound is 2·3/7 ≈ 0.857, so γ = 0.9 passes the test above but is refused here.
    // At n = 1 the bound is 4/4 = 1, the same as the general bound, hence the n > 1 condition.
    if (powerLawAtHighRates && fluid.n > 1 && gamma >= 2 * (fluid.n + 1) / (3 * fluid.n + 1))
        throw TInvalidCase(path, "must be < 2(n + 1)/(3n + 1) = " + Number(2 * (fluid.n + 1) / (3 * fluid.n + 1)) +
                                     " for a " + (fluid.model == TFluidModel::power_law ? "power law" : "Herschel-Bulkley fluid") +
                                     " with n = " + Number(fluid.n) +
                                     ": the closed end is then not integrable, got " + Number(gamma));
    // With γ ≤ −1 the area grows as (1 − x/L)^γ, and its integral diverges at the closed end.
    if (gamma <= -1)
        throw TInvalidCase(path, "must be > -1: the cavity's volume is then infinite, got " + Number(gamma));
}

void CheckCavity(const TCavityProfile& cavity, const TFluid& fluid, double length)
{
    // A taper cavity is described by entrance values and a factor, a table cavity by positions
    // with areas and perimeters. The return keeps the table fields from being checked for a taper.
    if (cavity.kind == TCavityProfile::TKind::taper) {
        RequireAbove("die.cavity.entrance_area_cm2", cavity.entranceArea, 0);
        RequireAbove("die.cavity.entrance_perimeter_cm", cavity.entrancePerimeter, 0);
        CheckTaperFactor(cavity.taperFactor, fluid);
        return;
    }
    CheckPositions("die.cavity.x_cm", cavity.x, length);
    CheckValues("die.cavity.area_cm2", "die.cavity.x_cm", cavity.area, cavity.x.size(), 0);
    CheckValues("die.cavity.perimeter_cm", "die.cavity.x_cm", cavity.perimeter, cavity.x.size(), 0);
}

void CheckDie(const TDie& die, const TFluid& fluid, double length)
{
    CheckCavity(die.cavity, fluid, length);
    if (die.land.kind == TLandProfile::TKind::linear) {
        RequireAbove("die.land.entrance_cm", die.land.entranceLength, 0);
        RequireAbove("die.land.end_cm", die.land.endLength, 0);
    } else {
        CheckTable("die.land", "length_cm", die.land.length, length, 0);
    }
    if (die.gap.kind == TGapProfile::TKind::constant)
        RequireAbove("die.gap.cm", die.gap.gap, 0);
    else
        CheckTable("die.gap", "cm", die.gap.table, length, 0);
    RequireAbove("die.friction_shape_factor", die.frictionShapeFactor, 0);
    // The inertia factor may be 0, which removes the inertia term; the friction factor must be
    // positive.
    RequireAtLeast("die.inertia_shape_factor", die.inertiaShapeFactor, 0);
}

constexpr double kAbsoluteZeroC = -273.15;

// The WLF law holds above its pole T = T_ref − C2 only.
void CheckShift(const std::string& path, const TFluid& fluid, double temperature)
{
    const auto& law = fluid.temperature;
    // The condition is T > T_ref − C2, negated so that a NaN is refused. For example, T_ref = 200
    // and C2 = 50 put the pole at 150 °C, and 150 itself is refused.
    if (law && law->law == TTemperatureLaw::TLaw::wlf && !(law->C2 + temperature - law->referenceTemperature > 0))
        throw TInvalidCase(path, "the fluid's WLF law holds only above T_ref - C2 = " +
                                     Number(law->referenceTemperature - law->C2) + " °C, got " + Number(temperature));
    // Whatever the law, the shift factor it yields at this temperature must be positive and
    // finite.
    const double shift = ShiftFactor(fluid, temperature);
    if (!(shift > 0 && std::isfinite(shift)))
        throw TInvalidCase(path, "the fluid's temperature law has no finite shift factor at " + Number(temperature) + " °C");
}

void CheckProcess(const TProcess& process, const TFluid& fluid, double length)
{
    RequireAbove("process.flow_cm3_s", process.flow, 0);
    // Equal has_value results mean both or neither is given; exactly one is required.
    if (process.temperature.has_value() == process.temperatureTable.has_value())
        throw TInvalidCase("process.temperature_C", "must be either a number or a table");
    if (process.temperature) {
        RequireAbove("process.temperature_C", *process.temperature, kAbsoluteZeroC);
        CheckShift("process.temperature_C", fluid, *process.temperature);
    } else {
        // CheckTable bounds each tabulated temperature by absolute zero; the loop then tests each
        // one against the fluid's law.
        CheckTable("process.temperature_C", "C", *process.temperatureTable, length, kAbsoluteZeroC);
        for (std::size_t i = 0; i < process.temperatureTable->value.size(); ++i)
            CheckShift(Element("process.temperature_C.C", i), fluid, process.temperatureTable->value[i]);
    }
    // The dead-zone wall stress is optional and is checked only when given.
    if (process.deadZoneWallStress) RequireAbove("process.dead_zone_wall_stress_Pa", *process.deadZoneWallStress, 0);
}

void CheckNumerics(const TNumerics& numerics)
{
    if (numerics.stations < 2)
        throw TInvalidCase("numerics.stations", "must be >= 2, got " + std::to_string(numerics.stations));
    const double tolerance = numerics.relativeTolerance;
    // Written as a negated range test so that a NaN tolerance is refused.
    if (!(tolerance >= 1e-13 && tolerance <= 1e-3))
        throw TInvalidCase("numerics.relative_tolerance", "must be between 1e-13 and 1e-3, got " + Number(tolerance));
}

}  // namespace

void CheckCase(const TGeneralCase& c)
{
    RequireAbove("die.width_cm", c.die.width, 0);
    // With a centre feed the cavity spans half the width, so a width of 40 cm gives 20 cm.
    const double length = c.die.feed == TFeed::centre ? c.die.width / 2 : c.die.width;
    CheckDie(c.die, c.fluid, length);
    RequireAtLeast("fluid.density_g_cm3", c.fluid.density, 0);
    CheckNumerics(c.numerics);
    CheckFluid(c.fluid);  // what building its flow curve would refuse, without the tables
    // The process comes last, because its temperatures are judged by the fluid's law.
    CheckProcess(c.process, c.fluid, length);
}

}  // namespace fluvane::model
