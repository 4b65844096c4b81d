#pragma once
// The case file of the issue's example (the classic program's default die and
// fluid, with an Arrhenius law) as a JSON value the tests edit.

#include <nlohmann/json.hpp>

namespace fluvane::testing {

inline nlohmann::ordered_json ExampleCase() {
    return nlohmann::ordered_json::parse(R"({
  "fluvane_case": 1,
  "name": "Line 3, anode slurry",
  "die": {
    "feed": "end",
    "width_cm": 66,
    "cavity": {"profile": "taper", "entrance_area_cm2": 3, "entrance_perimeter_cm": 6.14, "taper_factor": 0.1},
    "land":   {"profile": "linear", "entrance_cm": 3, "end_cm": 2.5},
    "gap":    {"profile": "constant", "cm": 0.0254},
    "friction_shape_factor": 16,
    "inertia_shape_factor": 1.3
  },
  "fluid": {
    "model": "power_law", "eta0_Pa_s": 10, "gamma0_1_s": 1, "n": 0.5,
    "density_g_cm3": 1.2,
    "temperature": {"law": "arrhenius", "activation_energy_J_mol": 40000, "reference_C": 25}
  },
  "process": {"flow_cm3_s": 33, "temperature_C": 25},
  "numerics": {"stations": 51, "relative_tolerance": 1e-8}
})");
}

}  // namespace fluvane::testing
