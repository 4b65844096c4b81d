#pragma once
// A fluid's flow curve at its reference temperature, and the two wall-stress
// integrals of Rabinowitsch–Mooney that the slot and the cavity laws need:
//   slot   q  = (H²/2)·S(τw),  S(τw) = (1/τw²)·∫₀^τw τ·γ̇(τ) dτ
//   cavity Γ  = C(τw),         C(τw) = (4/τw³)·∫₀^τw τ²·γ̇(τ) dτ
// At a die temperature T every shear rate is the reference one divided by the
// shift factor a_T (time–temperature superposition), so S and C are computed
// once per fluid and the temperature enters only as a scale.

#include "model/GeneralCase.h"

#include <memory>

namespace fluvane::model {

class TFlowCurve {
public:
    // Refuses (TInvalidCase, naming the fluid's keys) a flow curve τ(γ̇) that is
    // not strictly increasing, or parameters out of range.
    TFlowCurve(const TFluid& fluid, double relativeTolerance);

    double YieldStress() const;                   // τ0, Pa; 0 for fluids without one
    double Viscosity(double shearRate) const;     // η_ref(γ̇), Pa·s
    double Stress(double shearRate) const;        // τ_ref(γ̇) = η_ref(γ̇)·γ̇, Pa
    double ShearRate(double stress) const;        // γ̇_ref(τ), 1/s; 0 at or below τ0

    double SlotFlowFactor(double wallStress) const;      // S(τw), 1/s
    double ApparentShearRate(double wallStress) const;   // C(τw), 1/s
    double CavityWallStress(double apparentShearRate) const;  // C⁻¹(Γ), Pa

private:
    struct TState;
    std::shared_ptr<const TState> state_;
};

// a_T at a die temperature in °C; 1 without a temperature law.
double ShiftFactor(const TFluid& fluid, double temperatureC);

}  // namespace fluvane::model
