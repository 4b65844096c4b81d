#pragma once
// Power-law fluid: viscosity K·γ̇^(n−1), with K fixed by η0 at γ0.

#include "AnalysisParameters.h"
#include "FlowSolution.h"

namespace fluvane {

long double PowerLawConsistency(const TAnalysisParameters& parameters);
void InitialShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution);
void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution);

}  // namespace fluvane
