#pragma once
// The program's default case: the fifteen texts the entry fields hold when the
// program starts (the window shows them, the command line runs them without a
// data file), and the same case as the run reads it from them, for the
// benchmarks and the tests that start from it. The numbers describe a circular
// entrance section (6.14 cm is the perimeter of a circle of 3.0 cm²).

#include <array>
#include <string>

#include "engine/AnalysisParameters.h"

namespace fluvane {

// Texts 1 to 14 are the numbers in entry-field order; the fifteenth is the
// result file name.
inline const std::array<std::string, kParameterCount + 1> kDefaultEntryTexts = {
    "3.0", "0.1", "6.14", "3.0", "2.5", "66.0", "0.0254", "16.0",
    "1.3", "10.0", "1.0", "0.5", "1.2", "33.0", "Result.txt",
};

// What ReadInputs makes of kDefaultEntryTexts.
inline TAnalysisParameters DefaultCase() {
    TAnalysisParameters p;
    p.entranceArea = 3.0;          // cm²
    p.taperFactor = 0.1;           // -
    p.entrancePerimeter = 6.14;    // cm
    p.entranceSlotLength = 3.0;    // cm
    p.endSlotLength = 2.5;         // cm
    p.dieWidth = 66.0;             // cm
    p.slotGap = 0.0254;            // cm
    p.frictionShapeFactor = 16.0;  // -
    p.inertiaShapeFactor = 1.3;    // -
    p.referenceViscosity = 10.0;   // Pa·s
    p.referenceShearRate = 1.0;    // 1/s
    p.powerLawIndex = 0.5;         // -
    p.density = 1.2;               // g/cm³
    p.inletFlowRate = 33.0;        // cm³/s
    p.resultFileName = kDefaultEntryTexts[kParameterCount];
    return p;
}

}  // namespace fluvane
