#pragma once
// Fitting a fluid model to rheometer data: least squares on the logarithm of the
// viscosity (NLopt), so every decade of shear rate counts alike. With readings at
// more than one temperature the Arrhenius shift is fitted too, its reference
// being the lowest temperature measured.

#include "model/GeneralCase.h"
#include "model/RheologyPoint.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fluvane {

using model::TRheologyPoint;

struct TFluidFit {
    model::TFluid fluid;
    double rmsErrorPct = 0;               // root mean square of (η_fit/η − 1), %
    int pointCount = 0;
    std::string note;                     // what the fit decided on its own, or empty
};

// Data a model cannot describe; the message says why.
class TFitRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

TFluidFit FitFluid(const std::vector<TRheologyPoint>& points, model::TFluidModel fluidModel);

}  // namespace fluvane
