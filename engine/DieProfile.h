#pragma once
// The die width divided into 50 segments, and the cavity and slot geometry at
// the start of each.

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"

namespace fluvane {

double SegmentLength(const TAnalysisParameters& parameters);  // Δx = W / 50
void BuildDieProfile(const TAnalysisParameters& parameters, TFlowSolution& solution);

// The geometry rules alone, without the fault checks: a fault only raises its
// flag. For figures rebuilt from the inputs of a result file read back.
double StationPosition(const TAnalysisParameters& parameters, int station);  // x = (i − 1) · W / 50
double SlotLengthAt(const TAnalysisParameters& parameters, double x);

}  // namespace fluvane
