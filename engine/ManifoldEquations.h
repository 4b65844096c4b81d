#pragma once
// Cavity flow Q(x) and pressure P(x): the right-hand side dQ/dx, dP/dx, one
// Runge–Kutta–Gill step across a segment, and a sweep across the die width.

#include <array>

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"
#include "engine/Power.h"

namespace fluvane {

// The properties of the station a segment starts from, held fixed across the step.
struct TSegmentProperties {
    double H = 0;     // slot gap, cm
    double Ls = 0;    // slot land length, cm
    double VISs = 0;  // slot viscosity, Pa·s (carried, not read)
    double VISc = 0;  // cavity viscosity, Pa·s
    double A = 0;     // cavity area, cm²
    double Pe = 0;    // cavity perimeter, cm
};

TSegmentProperties SegmentAtStation(const TFlowSolution& solution, int station);

// The fluid and cavity constants of the equations, in extended precision. They
// are the same at every evaluation, so a sweep forms them once.
struct TManifoldConstants {
    long double n = 0;
    long double inverseK = 0;            // Power(γ0, n − 1) / η0
    long double inverseN = 0;            // 1 / n
    long double slotFlowFactor = 0;      // −n / (2n + 1)
    long double frictionShapeFactor = 0; // λ
    long double inertiaShapeFactor = 0;  // α
    long double density = 0;             // ρ
};

TManifoldConstants MakeManifoldConstants(const TAnalysisParameters& parameters);

// What every sweep of one solve uses alike: Δx, the constants of the equations
// and the power 1/n of the slot flow law with its special cases decided.
struct TSweepConstants {
    double dx;
    TManifoldConstants equations;
    TFixedExponentPower slotFlowPower;
};

// Formed as a sweep forms them, before any of its own arithmetic: a fault is
// that of SegmentLength or MakeManifoldConstants.
TSweepConstants FormSweepConstants(const TAnalysisParameters& parameters);

// From Q[1] and P[1], writes Q[2..51] and P[2..51] by one Runge–Kutta–Gill
// step per segment (the right-hand side and the step leave arithmetic faults in
// the status flags); throws the arithmetic error of any fault raised on the way.
void SweepStations(const TAnalysisParameters& parameters, const TSweepConstants& constants,
                   TFlowSolution& solution);

// Two sweeps at once, outside any step, from clear status flags: each computes
// exactly what SweepStations computes, the steps of the two interleaved so that
// the processor works on one while the other waits for a result. Should either
// fault, the status flags cannot tell which, so it returns false with the flags
// clear, and each sweep must be done again alone by SweepStations, which
// reports its own first fault. Either way only Q and P of stations 2 to 51 are
// written: the inputs stay as they were.
bool SweepStationsOfTwo(const TSweepConstants& firstConstants, TFlowSolution& first,
                        const TSweepConstants& secondConstants, TFlowSolution& second);

}  // namespace fluvane
