#pragma once
// A number of a case named as in its case file, with dots between the keys:
// "fluid.n", "die.land.end_cm", "process.temperature_C", and an index for a
// table's value, "die.cavity.area_cm2[2]". The studies vary cases by these names.

#include <string>
#include <string_view>

#include "model/GeneralCase.h"

namespace fluvane {

// The case with that number set to value, read as its case file would be. A
// name that is no number of the case is refused (model::TInvalidCase):
// "fluid.eta_inf_Pa_s: is not a number of this case". An optional number the
// case leaves out ("process.dead_zone_wall_stress_Pa") is put in.
model::TGeneralCase WithCaseNumber(const model::TGeneralCase& generalCase, std::string_view name, double value);

// The number's value in the case; refused as above.
double CaseNumber(const model::TGeneralCase& generalCase, std::string_view name);

}  // namespace fluvane
