#pragma once
// One case: the fourteen numbers of the entry fields, in field order, and the
// name of the result file.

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
    std::string resultFileName;
};

constexpr int kParameterCount = 14;

// The numeric fields in entry-field order (Edit1 … Edit14).
inline constexpr std::array<double TAnalysisParameters::*, kParameterCount> kParameterFields = {
    &TAnalysisParameters::entranceArea,        &TAnalysisParameters::taperFactor,
    &TAnalysisParameters::entrancePerimeter,   &TAnalysisParameters::entranceSlotLength,
    &TAnalysisParameters::endSlotLength,       &TAnalysisParameters::dieWidth,
    &TAnalysisParameters::slotGap,             &TAnalysisParameters::frictionShapeFactor,
    &TAnalysisParameters::inertiaShapeFactor,  &TAnalysisParameters::referenceViscosity,
    &TAnalysisParameters::referenceShearRate,  &TAnalysisParameters::powerLawIndex,
    &TAnalysisParameters::density,             &TAnalysisParameters::inletFlowRate,
};

// The texts the entry fields hold when the program starts; the fifteenth is the
// result file name.
inline const std::array<std::string, kParameterCount + 1> kDefaultEntryTexts = {
    "3.0", "0.1", "6.14", "3.0", "2.5", "66.0", "0.0254", "16.0",
    "1.3", "10.0", "1.0", "0.5", "1.2", "33.0", "Result.txt",
};

}  // namespace fluvane
