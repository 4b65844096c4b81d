/*
 * Holds the table of unit names a data file may write after a value, each with its quantity and
 * its factor to the program's unit. It also holds the quantity each of the fourteen inputs
 * measures, in entry order. UnitByName looks a word up in the table, QuantityOfInput gives an
 * input's quantity, and QuantityName gives that quantity's word for messages.
 */
#include "run/UnitsOfMeasure.h"

#include <array>

namespace fluvane {

namespace {

// The derived factors build on this: mil is 2.54/1000 = 0.00254 cm, ft is 12 × 2.54 = 30.48 cm,
// and in² is 2.54 × 2.54 = 6.4516 cm².
constexpr double kInch = 2.54;                    // cm
// So L/min is 1000/60 ≈ 16.67 cm³/s and L/h is 1000/3600 ≈ 0.2778 cm³/s.
constexpr double kLitre = 1000;                   // cm³
// Pressures exist only to be noticed: no input has Quantity::Pressure. So "0.254 kPa" after the
// slot gap is reported as not a unit of length.
constexpr double kPsi = 6894.757293168361;        // Pa
constexpr double kPoundPerCubicFoot = 0.01601846337396;  // g/cm³

// Every name appears once, so the first match UnitByName finds is the only one. "µm" and "μm" are
// two look-alike but different characters, so both are listed, with "um" for plain text. Case
// matters, so "cP" and "cp" are separate entries, and "mPa" alone is not listed.
constexpr std::array kUnits = {
    // Length, read in cm.
    TUnitOfMeasure{"cm", Quantity::Length, 1},
    TUnitOfMeasure{"mm", Quantity::Length, 0.1},
    TUnitOfMeasure{"µm", Quantity::Length, 1e-4},
    TUnitOfMeasure{"μm", Quantity::Length, 1e-4},
    TUnitOfMeasure{"um", Quantity::Length, 1e-4},
    TUnitOfMeasure{"m", Quantity::Length, 100},
    TUnitOfMeasure{"in", Quantity::Length, kInch},
    TUnitOfMeasure{"inch", Quantity::Length, kInch},
    TUnitOfMeasure{"inches", Quantity::Length, kInch},
    TUnitOfMeasure{"mil", Quantity::Length, kInch / 1000},
    TUnitOfMeasure{"mils", Quantity::Length, kInch / 1000},
    TUnitOfMeasure{"ft", Quantity::Length, 12 * kInch},
    // Area, read in cm².
    TUnitOfMeasure{"cm2", Quantity::Area, 1},
    TUnitOfMeasure{"cm²", Quantity::Area, 1},
    TUnitOfMeasure{"cm^2", Quantity::Area, 1},
    TUnitOfMeasure{"mm2", Quantity::Area, 0.01},
    TUnitOfMeasure{"mm²", Quantity::Area, 0.01},
    TUnitOfMeasure{"mm^2", Quantity::Area, 0.01},
    TUnitOfMeasure{"m2", Quantity::Area, 1e4},
    TUnitOfMeasure{"m²", Quantity::Area, 1e4},
    TUnitOfMeasure{"m^2", Quantity::Area, 1e4},
    TUnitOfMeasure{"in2", Quantity::Area, kInch * kInch},
    TUnitOfMeasure{"in²", Quantity::Area, kInch * kInch},
    TUnitOfMeasure{"in^2", Quantity::Area, kInch * kInch},
    // Viscosity, read in Pa·s.
    TUnitOfMeasure{"Pa·s", Quantity::Viscosity, 1},
    TUnitOfMeasure{"Pa.s", Quantity::Viscosity, 1},
    TUnitOfMeasure{"Pa*s", Quantity::Viscosity, 1},
    TUnitOfMeasure{"Pas", Quantity::Viscosity, 1},
    TUnitOfMeasure{"mPa·s", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"mPa.s", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"mPa*s", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"mPas", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"cP", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"cp", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"cps", Quantity::Viscosity, 1e-3},
    TUnitOfMeasure{"P", Quantity::Viscosity, 0.1},
    TUnitOfMeasure{"poise", Quantity::Viscosity, 0.1},
    TUnitOfMeasure{"kPa·s", Quantity::Viscosity, 1e3},
    TUnitOfMeasure{"kPa.s", Quantity::Viscosity, 1e3},
    // Shear rate, read in 1/s.
    TUnitOfMeasure{"1/s", Quantity::ShearRate, 1},
    TUnitOfMeasure{"/s", Quantity::ShearRate, 1},
    TUnitOfMeasure{"s-1", Quantity::ShearRate, 1},
    TUnitOfMeasure{"s^-1", Quantity::ShearRate, 1},
    TUnitOfMeasure{"s⁻¹", Quantity::ShearRate, 1},
    TUnitOfMeasure{"1/min", Quantity::ShearRate, 1.0 / 60},
    // Density, read in g/cm³.
    TUnitOfMeasure{"g/cm3", Quantity::Density, 1},
    TUnitOfMeasure{"g/cm³", Quantity::Density, 1},
    TUnitOfMeasure{"g/cc", Quantity::Density, 1},
    TUnitOfMeasure{"g/mL", Quantity::Density, 1},
    TUnitOfMeasure{"g/ml", Quantity::Density, 1},
    TUnitOfMeasure{"kg/L", Quantity::Density, 1},
    TUnitOfMeasure{"kg/l", Quantity::Density, 1},
    TUnitOfMeasure{"kg/m3", Quantity::Density, 1e-3},
    TUnitOfMeasure{"kg/m³", Quantity::Density, 1e-3},
    TUnitOfMeasure{"lb/ft3", Quantity::Density, kPoundPerCubicFoot},
    // Flow rate, read in cm³/s.
    TUnitOfMeasure{"cm3/s", Quantity::FlowRate, 1},
    TUnitOfMeasure{"cm³/s", Quantity::FlowRate, 1},
    TUnitOfMeasure{"cc/s", Quantity::FlowRate, 1},
    TUnitOfMeasure{"mL/s", Quantity::FlowRate, 1},
    TUnitOfMeasure{"ml/s", Quantity::FlowRate, 1},
    TUnitOfMeasure{"cm3/min", Quantity::FlowRate, 1.0 / 60},
    TUnitOfMeasure{"cm³/min", Quantity::FlowRate, 1.0 / 60},
    TUnitOfMeasure{"cc/min", Quantity::FlowRate, 1.0 / 60},
    TUnitOfMeasure{"mL/min", Quantity::FlowRate, 1.0 / 60},
    TUnitOfMeasure{"ml/min", Quantity::FlowRate, 1.0 / 60},
    TUnitOfMeasure{"L/min", Quantity::FlowRate, kLitre / 60},
    TUnitOfMeasure{"l/min", Quantity::FlowRate, kLitre / 60},
    TUnitOfMeasure{"L/s", Quantity::FlowRate, kLitre},
    TUnitOfMeasure{"l/s", Quantity::FlowRate, kLitre},
    TUnitOfMeasure{"L/h", Quantity::FlowRate, kLitre / 3600},
    TUnitOfMeasure{"l/h", Quantity::FlowRate, kLitre / 3600},
    TUnitOfMeasure{"m3/s", Quantity::FlowRate, 1e6},
    TUnitOfMeasure{"m³/s", Quantity::FlowRate, 1e6},
    TUnitOfMeasure{"m3/h", Quantity::FlowRate, 1e6 / 3600},
    TUnitOfMeasure{"m³/h", Quantity::FlowRate, 1e6 / 3600},
    // Pressure, in Pa: no input is one.
    TUnitOfMeasure{"Pa", Quantity::Pressure, 1},
    TUnitOfMeasure{"kPa", Quantity::Pressure, 1e3},
    TUnitOfMeasure{"MPa", Quantity::Pressure, 1e6},
    TUnitOfMeasure{"GPa", Quantity::Pressure, 1e9},
    TUnitOfMeasure{"bar", Quantity::Pressure, 1e5},
    TUnitOfMeasure{"mbar", Quantity::Pressure, 100},
    TUnitOfMeasure{"psi", Quantity::Pressure, kPsi},
    TUnitOfMeasure{"atm", Quantity::Pressure, 101325},
};

// One entry per input in entry-field order: area, taper factor, perimeter, the two slot lengths,
// die width, slot gap, the two shape factors, viscosity, reference shear rate, power-law index,
// density and flow rate. The four pure numbers are None.
constexpr std::array<Quantity, kParameterCount> kInputQuantities = {
    Quantity::Area,     Quantity::None,      Quantity::Length,  Quantity::Length, Quantity::Length,
    Quantity::Length,   Quantity::Length,    Quantity::None,    Quantity::None,   Quantity::Viscosity,
    Quantity::ShearRate, Quantity::None,     Quantity::Density, Quantity::FlowRate,
};

}  // namespace

// Scans the table with an exact, case-sensitive comparison; an empty or unknown name gives
// nullopt.
std::optional<TUnitOfMeasure> UnitByName(std::string_view name) {
    for (const TUnitOfMeasure& unit : kUnits) {
        if (unit.name == name) return unit;
    }
    return std::nullopt;
}

// at() throws std::out_of_range for k outside 0 to 13 instead of reading past the table.
Quantity QuantityOfInput(int k) { return kInputQuantities.at(k); }

const char* QuantityName(Quantity quantity) {
    switch (quantity) {
        case Quantity::None: return "pure number";
        case Quantity::Length: return "length";
        case Quantity::Area: return "area";
        case Quantity::Viscosity: return "viscosity";
        case Quantity::ShearRate: return "shear rate";
        case Quantity::Density: return "density";
        case Quantity::FlowRate: return "flow rate";
        case Quantity::Pressure: return "pressure";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

}  // namespace fluvane
