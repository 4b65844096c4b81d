#pragma once
// A fluid's parameters checked before its flow curve is built: every value out of
// range, and every flow curve τ(γ̇) = η·γ̇ that does not rise strictly without
// bound, is refused (TInvalidCase) with its case-file path and why, for example
// "fluid.n: must be > 0, got -0.5".

#include "model/GeneralCase.h"

#include <string>

namespace fluvane::model {

void CheckFluid(const TFluid& fluid);

// A number as its shortest round-trip text ("-0.5", "1e-300", "inf", "nan").
std::string ShortestText(double value);

}  // namespace fluvane::model
