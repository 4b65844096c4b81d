// Writing a case file: every key in the order a case file lists them, the
// numerics with their defaults filled in.

#include <span>

#include "textfiles/GeneralCaseJson.h"
#include "textfiles/GeneralCaseJsonObjects.h"
#include "textfiles/GeneralCaseKeys.h"

namespace fluvane {

namespace casefile {

namespace {

// Two spaces per nesting level.
constexpr int kIndent = 2;

// A name can hold any bytes; those that are not UTF-8 become U+FFFD rather
// than an exception.
std::string Text(const TJson& json) { return json.dump(kIndent, ' ', false, TJson::error_handler_t::replace) + "\n"; }

// Keys are written in the group's order, and ordered_json keeps insertion order, so the file lists
// them as the reader's groups do.
template <typename TRecord>
void AddNumbers(TJson& object, std::span<const TNumberKey<TRecord>> keys, const TRecord& record) {
    for (const TNumberKey<TRecord>& key : keys) object[key.name] = record.*key.field;
}

TJson TableObject(const std::vector<double>& x, const char* valueKey, const std::vector<double>& values) {
    // A table becomes {"x_cm": [...], valueKey: [...]}, each array written as given.
    return {{kTableXKey, x}, {valueKey, values}};
}

TJson CavityObject(const model::TCavityProfile& cavity) {
    // The kind's enum value indexes the word array, mirroring the reader's cast from index to
    // enum.
    TJson object = {{kProfileKey, kCavityProfileWords[static_cast<int>(cavity.kind)]}};
    if (cavity.kind == model::TCavityProfile::TKind::taper) {
        // The template argument is given explicitly because a std::array does not deduce to the
        // std::span parameter. TemperatureLawKeys and FluidParameterKeys already return spans, so
        // those calls need no argument.
        AddNumbers<model::TCavityProfile>(object, kTaperKeys, cavity);
        return object;
    }
    object[kTableXKey] = cavity.x;
    object["area_cm2"] = cavity.area;
    object["perimeter_cm"] = cavity.perimeter;
    return object;
}

TJson LandObject(const model::TLandProfile& land) {
    TJson object = {{kProfileKey, kLandProfileWords[static_cast<int>(land.kind)]}};
    if (land.kind == model::TLandProfile::TKind::linear) {
        AddNumbers<model::TLandProfile>(object, kLinearLandKeys, land);
        return object;
    }
    // update adds the table's keys after the profile key, so the object reads profile, x_cm,
    // length_cm.
    object.update(TableObject(land.length.x, "length_cm", land.length.value));
    return object;
}

TJson GapObject(const model::TGapProfile& gap) {
    TJson object = {{kProfileKey, kGapProfileWords[static_cast<int>(gap.kind)]}};
    if (gap.kind == model::TGapProfile::TKind::constant) {
        object["cm"] = gap.gap;
        return object;
    }
    object.update(TableObject(gap.table.x, "cm", gap.table.value));
    return object;
}

TJson DieObject(const model::TDie& die) {
    // The braced pairs build the object in the listed order: feed, width, the three profiles, then
    // the two shape factors.
    return {
        {"feed", kFeedWords[static_cast<int>(die.feed)]},
        {"width_cm", die.width},
        {"cavity", CavityObject(die.cavity)},
        {"land", LandObject(die.land)},
        {"gap", GapObject(die.gap)},
        {"friction_shape_factor", die.frictionShapeFactor},
        {"inertia_shape_factor", die.inertiaShapeFactor},
    };
}

TJson TemperatureLawObject(const model::TTemperatureLaw& law) {
    TJson object = {{"law", kTemperatureLawWords[static_cast<int>(law.law)]}};
    AddNumbers(object, TemperatureLawKeys(law.law), law);
    return object;
}

TJson ProcessObject(const model::TProcess& process) {
    TJson object = {{"flow_cm3_s", process.flow}};
    // A table takes precedence over a number. When neither is set, 0 is written as the
    // temperature.
    if (process.temperatureTable) {
        object["temperature_C"] = TableObject(process.temperatureTable->x, "C", process.temperatureTable->value);
    } else {
        object["temperature_C"] = process.temperature.value_or(0.0);
    }
    // Written only when set, matching the reader, which treats this key as optional.
    if (process.deadZoneWallStress) object["dead_zone_wall_stress_Pa"] = *process.deadZoneWallStress;
    return object;
}

TJson NumericsObject(const model::TNumerics& numerics) {
    // Both numerics are always written with the values the record holds, so a case read without
    // numerics is written with its defaults filled in.
    return {{"stations", numerics.stations}, {"relative_tolerance", numerics.relativeTolerance}};
}

}  // namespace

TJson FluidObject(const model::TFluid& fluid) {
    TJson object = {{"model", kFluidModelWords[static_cast<int>(fluid.model)]}};
    AddNumbers(object, FluidParameterKeys(fluid.model), fluid);
    object[kDensityKey] = fluid.density;
    if (fluid.temperature) object[kTemperatureLawKey] = TemperatureLawObject(*fluid.temperature);
    return object;
}

TJson CaseObject(const model::TGeneralCase& generalCase) {
    return {
        {"fluvane_case", kCaseFileVersion},
        {"name", generalCase.name},
        {"die", DieObject(generalCase.die)},
        {"fluid", FluidObject(generalCase.fluid)},
        {"process", ProcessObject(generalCase.process)},
        {"numerics", NumericsObject(generalCase.numerics)},
    };
}

}  // namespace casefile

std::string GeneralCaseText(const model::TGeneralCase& generalCase) {
    // Text adds a final LF after the indented JSON.
    return casefile::Text(casefile::CaseObject(generalCase));
}

std::string FluidText(const model::TFluid& fluid) { return casefile::Text(casefile::FluidObject(fluid)); }

}  // namespace fluvane
