#pragma once
// How people and other programs name the fourteen inputs: the short names every
// interface beyond the form uses (data exchange, sweeps, the optimiser), the
// words of the form's labels, the symbols and the units, in entry-field order.

#include <array>
#include <optional>
#include <string_view>

#include "engine/AnalysisParameters.h"

namespace fluvane {

struct TParameterName {
    const char* shortName;  // ASCII, used in JSON keys, CSV headers and command options
    const char* label;      // the form's label without its symbol and unit
    const char* symbol;     // UTF-8
    const char* unit;       // UTF-8; "-" for a number without unit
};

inline constexpr std::array<TParameterName, kParameterCount> kParameterNames = {{
    {"Ain", "Entrance cross sectional area", "Ain", "cm²"},
    {"gamma", "Cavity taper factor", "γ", "-"},
    {"Pein", "Entrance cavity perimeter", "Pein", "cm"},
    {"Lin", "Entrance slot length", "Lin", "cm"},
    {"Lend", "End slot length", "Lend", "cm"},
    {"W", "Die width", "W", "cm"},
    {"H", "Slot gap", "H", "cm"},
    {"lambda", "Shape factor for viscous friction", "λ", "-"},
    {"alpha", "Shape factor for inertia", "α", "-"},
    {"eta0", "Reference viscosity", "η0", "Pa·s"},
    {"gamma0", "Reference shear rate", "γ0", "1/s"},
    {"n", "Power-law index", "n", "-"},
    {"rho", "Density", "ρ", "g/cm³"},
    {"Qin", "Initial flow rate", "Qin", "cm³/s"},
}};

// The index (0 … 13, entry-field order) of the input with this short name;
// names are matched exactly, with case.
constexpr std::optional<int> ParameterIndexByShortName(std::string_view shortName) {
    for (int k = 0; k < kParameterCount; ++k) {
        if (shortName == kParameterNames[k].shortName) return k;
    }
    return std::nullopt;
}

}  // namespace fluvane
