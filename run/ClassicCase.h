#pragma once
// The classic program's case (the fourteen values of a data file) as a general
// case, and back. The classic family is an end-fed die with the taper cavity,
// a linear land, a constant gap and a power-law fluid without a temperature law.

#include <string>

#include "engine/AnalysisParameters.h"
#include "model/GeneralCase.h"

namespace fluvane {

// The die temperature a classic case is given: without a temperature law it
// changes nothing.
inline constexpr double kClassicDieTemperatureC = 25;

// The fourteen values as a general case of that name, the numerics at their
// defaults (51 stations, as the classic station table's ends and 49 points between).
model::TGeneralCase GeneralCaseOfClassic(const TAnalysisParameters& parameters, const std::string& name);

// The fourteen values of a case of the classic family (no result file name).
// A case outside it is refused (model::TInvalidCase) at the first key that puts
// it outside, with the reason. The die temperature, dead-zone threshold and
// numerics play no part in the classic solve.
TAnalysisParameters ClassicParametersOfCase(const model::TGeneralCase& generalCase);

}  // namespace fluvane
