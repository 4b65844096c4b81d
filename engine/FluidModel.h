#pragma once
// Power-law fluid: viscosity K·γ̇^(n−1), with K fixed by η0 at γ0.

#include <optional>

#include "AnalysisParameters.h"
#include "FlowSolution.h"
#include "Power.h"

namespace fluvane {

long double PowerLawConsistency(const TAnalysisParameters& parameters);
void InitialShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution);
void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution);

// What every update of one solve uses alike: the fluid's constants, Δx and the
// power n − 1 of the viscosity law with its special cases decided.
struct TFluidConstants {
    long double n;
    long double K;
    long double dx;
    long double cavityViscosityFactor;  // ((3n + 1) / (4n))^n
    long double slotShearFactor;        // (2n + 1) / n
    TFixedExponentPower viscosityPower;
    // Slot shear rates of at most this many binades from 1 give a slot viscosity
    // that surely raises no fault (see SlotViscosityCannotFault).
    int faultlessBinades;
};

// UpdateShearAndViscosity within a solve. The first update forms the constants,
// inside its own step as every update always has; the later ones reuse them.
// No sweep reads the slot viscosities: they are formed here only for the
// stations where forming them could fault, so that the fault is met where it
// always was, and FinishSlotViscosities forms the others after the last sweep.
void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution,
                             std::optional<TFluidConstants>& constants);
void FinishSlotViscosities(const TFluidConstants& constants, TFlowSolution& solution);

}  // namespace fluvane
