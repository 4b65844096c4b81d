/*
 * Computes the die geometry of stations 1 to 50 and single geometry values, with each formula
 * written once as a template over the number type. The long double instances run at full speed and
 * look at the flags once per step or per station; the TCheckedExtended instances are the replays,
 * which throw at the first faulting operation. Each checked step installs a TFaultReplayScope
 * whose lambda reruns its replay on the same inputs, so a fault found late is still traced to the
 * operation that raised it.
 */
#include "engine/DieProfile.h"

#include <cmath>

#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/Power.h"
#include "engine/StepArithmetic.h"
#include "engine/StepsForTests.h"

namespace fluvane {

namespace {

// The formulas over the step's number type (StepArithmetic.h); a double
// operand takes part in extended precision, and Stored rounds what a station
// keeps.

template <class Real>
Real StationPositionOf(const TAnalysisParameters& p, int station) {
    const Real W = p.dieWidth;
    // Converting W to Real makes the whole formula run in Real. For example, with W = 1, station 1
    // gives x = 0 and station 50 gives x = 49/50 = 0.98, so the far end W is never a station.
    return (Real(station - 1) * W) / kSegmentCount;
}

// Ain · (1 − x/W)^γ
template <class Real>
Real CavityAreaOf(const TAnalysisParameters& p, double x) {
    // b falls from 1 at x = 0 towards 0 at x = W. For example, x = W/2 with γ = 2 gives b = 0.5
    // and an area of 0.25·Ain.
    const Real b = 1 - (x / Real(p.dieWidth));
    return PowerWithinStep<Real>(b, p.taperFactor) * p.entranceArea;
}

// Lend + (Lin − Lend) · (W − x)/W
template <class Real>
Real SlotLengthOf(const TAnalysisParameters& p, double x) {
    const Real W = p.dieWidth, Lin = p.entranceSlotLength, Lend = p.endSlotLength;
    // The difference is formed before the fraction, in the same order as CheckedSlotLengthAt, so
    // both give the same bits. For example, Lin = 10, Lend = 4 and x = W/2 give 4 + 6·0.5 = 7, and
    // x = 0 gives Lin.
    const Real difference = Lin - Lend;
    const Real fraction = (W - x) / W;
    return Lend + difference * fraction;
}

template <class Real>
Real SegmentLengthOf(const TAnalysisParameters& p) {
    return Real(p.dieWidth) / kSegmentCount;
}

// The perimeter follows the square root of the area: the section keeps its shape.
template <class Real>
void ProfileStation(const TAnalysisParameters& p, TFlowSolution& s, int i) {
    s.x[i] = Stored(StationPositionOf<Real>(p, i));
    // A and Ls read the stored double s.x[i], not the extended position, so they start from the
    // same rounded x as the replay does.
    s.A[i] = Stored(CavityAreaOf<Real>(p, s.x[i]));
    s.Ls[i] = Stored(SlotLengthOf<Real>(p, s.x[i]));
    s.Pe[i] = Stored(Sqrt(s.A[i] / Real(p.entranceArea)) * p.entrancePerimeter);
    // Dh reads the stored A and Pe. A zero Pe makes this division fault.
    s.Dh[i] = Stored((4 * Real(s.A[i])) / s.Pe[i]);
    // Copied with no arithmetic, so it needs no Stored.
    s.H[i] = p.slotGap;
}

}  // namespace

// There is no scope and no check, so a fault here only leaves its flag up for the caller.
double StationPosition(const TAnalysisParameters& parameters, int station) {
    return StationPositionOf<long double>(parameters, station);
}

double SlotLengthAt(const TAnalysisParameters& parameters, double x) {
    return SlotLengthOf<long double>(parameters, x);
}

double CavityArea(const TAnalysisParameters& parameters, double x) {
    // The scope is built before the arithmetic. If an outer step's scope is already active, that
    // outer replay covers this step instead.
    const TFaultReplayScope replay([&] { ReplayCavityArea(parameters, x); });
    const double area = CavityAreaOf<long double>(parameters, x);
    // One check after the whole formula. On a fault, ThrowArithmeticFault reruns ReplayCavityArea,
    // which throws the fault that came first.
    RaiseOnArithmeticFault();
    return area;
}

double SlotLength(const TAnalysisParameters& parameters, double x) {
    const TFaultReplayScope replay([&] { ReplaySlotLength(parameters, x); });
    const double length = SlotLengthOf<long double>(parameters, x);
    RaiseOnArithmeticFault();
    return length;
}

double SegmentLength(const TAnalysisParameters& parameters) {
    const TFaultReplayScope replay([&] { ReplaySegmentLength(parameters); });
    const double dx = SegmentLengthOf<long double>(parameters);
    RaiseOnArithmeticFault();
    return dx;
}

void BuildDieProfile(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplayDieProfile(parameters, s); });
    for (int i = 1; i <= kSegmentCount; ++i) {
        ProfileStation<long double>(parameters, s, i);
        // Checking after each station stops the loop at the faulting station. Later stations are
        // not written.
        RaiseOnArithmeticFault();
    }
}

double ReplayCavityArea(const TAnalysisParameters& parameters, double x) {
    return Stored(CavityAreaOf<TCheckedExtended>(parameters, x));
}

double ReplaySlotLength(const TAnalysisParameters& parameters, double x) {
    return Stored(SlotLengthOf<TCheckedExtended>(parameters, x));
}

double ReplaySegmentLength(const TAnalysisParameters& parameters) {
    return Stored(SegmentLengthOf<TCheckedExtended>(parameters));
}

// Takes s by value, so the step's solution is left untouched. ProfileStation reads only the
// parameters and the fields it has just written for that station.
TFlowSolution ReplayDieProfile(const TAnalysisParameters& parameters, TFlowSolution s) {
    for (int i = 1; i <= kSegmentCount; ++i) ProfileStation<TCheckedExtended>(parameters, s, i);
    return s;
}

}  // namespace fluvane
