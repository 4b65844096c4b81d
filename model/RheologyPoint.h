#pragma once
// One rheometer reading: a viscosity at a shear rate, and where known the
// temperature it was measured at.

#include <optional>

namespace fluvane::model {

struct TRheologyPoint {
    double shearRate = 0;                 // 1/s
    double viscosity = 0;                 // Pa·s
    std::optional<double> temperatureC;   // °C
};

}  // namespace fluvane::model
