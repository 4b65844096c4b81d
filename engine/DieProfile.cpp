#include "engine/DieProfile.h"

#include <cmath>

#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/Power.h"
#include "engine/StepsForTests.h"

namespace fluvane {

namespace {

// Formulas run in extended precision; assigning to a double rounds the stored value.
double CavityAreaAt(const TAnalysisParameters& p, double x) {
    const long double b = 1 - (x / static_cast<long double>(p.dieWidth));
    return PowerWithinStep(b, p.taperFactor) * p.entranceArea;
}

}  // namespace

double StationPosition(const TAnalysisParameters& parameters, int station) {
    const long double W = parameters.dieWidth;
    return ((station - 1) * W) / kSegmentCount;
}

double SlotLengthAt(const TAnalysisParameters& p, double x) {
    const long double W = p.dieWidth, Lin = p.entranceSlotLength, Lend = p.endSlotLength;
    return Lend + (Lin - Lend) * ((W - x) / W);
}

double CavityArea(const TAnalysisParameters& parameters, double x) {
    const TFaultReplayScope replay([&] { ReplayCavityArea(parameters, x); });
    const double area = CavityAreaAt(parameters, x);
    RaiseOnArithmeticFault();
    return area;
}

double SlotLength(const TAnalysisParameters& parameters, double x) {
    const TFaultReplayScope replay([&] { ReplaySlotLength(parameters, x); });
    const double length = SlotLengthAt(parameters, x);
    RaiseOnArithmeticFault();
    return length;
}

double SegmentLength(const TAnalysisParameters& parameters) {
    const TFaultReplayScope replay([&] { ReplaySegmentLength(parameters); });
    const double dx = static_cast<long double>(parameters.dieWidth) / kSegmentCount;
    RaiseOnArithmeticFault();
    return dx;
}

void BuildDieProfile(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplayDieProfile(parameters, s); });
    const long double Ain = parameters.entranceArea;
    const long double Pein = parameters.entrancePerimeter;
    for (int i = 1; i <= kSegmentCount; ++i) {
        s.x[i] = StationPosition(parameters, i);
        s.A[i] = CavityAreaAt(parameters, s.x[i]);
        s.Ls[i] = SlotLengthAt(parameters, s.x[i]);
        // The perimeter follows the square root of the area: the section keeps its shape.
        s.Pe[i] = std::sqrt(s.A[i] / Ain) * Pein;
        s.Dh[i] = 4 * static_cast<long double>(s.A[i]) / s.Pe[i];
        s.H[i] = parameters.slotGap;
        RaiseOnArithmeticFault();
    }
}

}  // namespace fluvane
