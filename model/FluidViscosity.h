#pragma once
// The viscosity of each fluid model at a shear rate, from its formula alone:
// cheap enough for a fit that evaluates it thousands of times.

#include "model/GeneralCase.h"

namespace fluvane::model {

// η_ref(γ̇) in Pa·s at the reference temperature; for a yield-stress fluid the
// apparent viscosity τ/γ̇ above the yield stress.
double ReferenceViscosity(const TFluid& fluid, double shearRate);

// η(γ̇, T) = a_T·η_ref(a_T·γ̇) at a die temperature in °C.
double Viscosity(const TFluid& fluid, double shearRate, double temperatureC);

}  // namespace fluvane::model
