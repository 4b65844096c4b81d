#pragma once
// The die width divided into 50 segments, and the cavity and slot geometry at
// the start of each.

#include "AnalysisParameters.h"
#include "FlowSolution.h"

namespace fluvane {

double CavityArea(const TAnalysisParameters& parameters, double x);
double SlotLength(const TAnalysisParameters& parameters, double x);
double SegmentLength(const TAnalysisParameters& parameters);  // Δx = W / 50
void BuildDieProfile(const TAnalysisParameters& parameters, TFlowSolution& solution);

}  // namespace fluvane
