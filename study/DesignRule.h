#pragma once
// The uniform-flow design of this die family without inertia: the cavity taper
// γ and the end land length Lend that let every part of the width pass the same
// flow, for the case's fluid (n, λ), cavity entrance (Ain, Pein), entrance land
// Lin, width W and gap H. The derivation is in docs/design-rule.md.

#include <optional>
#include <string>

#include "engine/AnalysisParameters.h"

namespace fluvane {

struct TUniformFlowDesign {
    bool exists = false;
    std::string reason;          // why there is none
    double taperFactor = 0;           // γ = 2 (n + ε) / (3n + 1), for the model's 50 segments
    double continuousTaperFactor = 0; // γ* = 2n / (3n + 1), for a continuous cavity
    double endSlotLength = 0;         // Lend = Lin − ΔL
    double landDrop = 0;              // ΔL = Lin − Lend, cm
    double entrancePressure = 0;      // P0 of the rule's continuous flow, Pa
};

TUniformFlowDesign DesignUniformFlow(const TAnalysisParameters& parameters);

// ε: the taper correction for the frozen cavity viscosity of the segments
// (about 0.0339 for 50 segments).
double SegmentTaperCorrection();

// The case with the design's γ and Lend (everything else as given).
TAnalysisParameters DesignedCase(const TAnalysisParameters& parameters, const TUniformFlowDesign& design);

// The case with its inertia term switched off (α = 0).
TAnalysisParameters WithoutInertia(const TAnalysisParameters& parameters);

}  // namespace fluvane
