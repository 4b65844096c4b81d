#pragma once
// Units a user may write after a value in a data file, what they measure and
// how a value in them converts to the unit the program reads that quantity in
// (cm, cm², Pa·s, 1/s, g/cm³, cm³/s). Pressures are known as units, though no
// input is a pressure, so that a pressure written after any input is noticed.

#include <optional>
#include <string_view>

#include "engine/AnalysisParameters.h"

namespace fluvane {

enum class Quantity { None, Length, Area, Viscosity, ShearRate, Density, FlowRate, Pressure };

struct TUnitOfMeasure {
    std::string_view name;
    Quantity quantity;
    double toProgramUnit;  // a value in this unit times this is the value in the program's unit
};

// The unit of this name (matched exactly, with case: "MPa" is not "mPa"), if known.
std::optional<TUnitOfMeasure> UnitByName(std::string_view name);

// What the input at index k (entry-field order) measures; None for a pure number.
Quantity QuantityOfInput(int k);

// "length", "area", "viscosity", …, for messages.
const char* QuantityName(Quantity quantity);

}  // namespace fluvane
