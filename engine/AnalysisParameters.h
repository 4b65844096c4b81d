#pragma once
// One case: fourteen numbers for the die's cavity and slot, the fluid and the
// feed, in the fixed order every interface keeps (the form, data files, result
// files, sweeps), and the name of the result file the calculation run writes.
// The engine reads the numbers only; the name is the run's, kept in the record
// the run fills because the file writers echo the case from it.

#include <array>
#include <string>

namespace fluvane {

struct TAnalysisParameters {
    double entranceArea = 0;         // Ain, cm²
    double taperFactor = 0;          // γ, -
    double entrancePerimeter = 0;    // Pein, cm
    double entranceSlotLength = 0;   // Lin, cm
    double endSlotLength = 0;        // Lend, cm
    double dieWidth = 0;             // W, cm
    double slotGap = 0;              // H, cm
    double frictionShapeFactor = 0;  // λ, -
    double inertiaShapeFactor = 0;   // α, -
    double referenceViscosity = 0;   // η0, Pa·s
    double referenceShearRate = 0;   // γ0, 1/s
    double powerLawIndex = 0;        // n, -
    double density = 0;              // ρ, g/cm³
    double inletFlowRate = 0;        // Qin, cm³/s
    std::string resultFileName;      // as typed; the engine never reads it
};

constexpr int kParameterCount = 14;

// The fourteen numbers in entry-field order: the die (Ain … H), the shape
// factors (λ, α), the fluid (η0, γ0, n, ρ) and the feed (Qin).
inline constexpr std::array<double TAnalysisParameters::*, kParameterCount> kParameterFields = {
    &TAnalysisParameters::entranceArea,        &TAnalysisParameters::taperFactor,
    &TAnalysisParameters::entrancePerimeter,   &TAnalysisParameters::entranceSlotLength,
    &TAnalysisParameters::endSlotLength,       &TAnalysisParameters::dieWidth,
    &TAnalysisParameters::slotGap,             &TAnalysisParameters::frictionShapeFactor,
    &TAnalysisParameters::inertiaShapeFactor,  &TAnalysisParameters::referenceViscosity,
    &TAnalysisParameters::referenceShearRate,  &TAnalysisParameters::powerLawIndex,
    &TAnalysisParameters::density,             &TAnalysisParameters::inletFlowRate,
};

}  // namespace fluvane
