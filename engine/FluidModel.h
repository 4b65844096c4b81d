#pragma once
// Power-law fluid: viscosity K·γ̇^(n−1), with K fixed by η0 at γ0.

#include <optional>

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"
#include "engine/Power.h"

namespace fluvane {

long double PowerLawConsistency(const TAnalysisParameters& parameters);

// K·γ̇^(n−1) of one fluid, with the power's special cases decided once, and
// which slot shear rates surely give a viscosity without any fault.
struct TViscosityLaw {
    long double K;
    TFixedExponentPower power;
    int faultlessBinades;  // see CannotFault in FluidModel.cpp

    long double At(double shearRate) const { return K * power.Of(shearRate); }
    bool CannotFault(double shearRate) const;
};

// Formed as the first guess and the updates form K: a fault is that of PowerLawConsistency.
TViscosityLaw FormViscosityLaw(const TAnalysisParameters& parameters);

// The first guess and the updates of a solve; every array but the slot
// viscosities. Within a solve no sweep reads the slot viscosities, and the
// first guess reads only that of station 1. The first guess and the updates
// form the others only for the stations where forming them could fault, so
// that the fault is met where it always was; FinishSlotViscosities forms the rest after
// the last sweep, from the last update's shear rates.
void InitialShearAndViscosityOfSolve(const TAnalysisParameters& parameters, TFlowSolution& solution);

// What every update of one solve uses alike: the fluid's constants and Δx.
struct TFluidConstants {
    long double dx;
    long double cavityViscosityFactor;  // ((3n + 1) / (4n))^n
    long double slotShearFactor;        // (2n + 1) / n
    TViscosityLaw viscosity;
};

// The first update of a solve forms the constants, inside its own step as
// every update always has; the later ones reuse them.
void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution,
                             std::optional<TFluidConstants>& constants);
void FinishSlotViscosities(const TViscosityLaw& law, TFlowSolution& solution);

}  // namespace fluvane
