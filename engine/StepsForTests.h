#pragma once
// The engine's steps one at a time, in forms the program itself never calls:
// for tests that check a single step against hand-derived figures, or against
// its operation-by-operation replay. The solve (SolveManifold.h) builds the
// whole profile at once, forms its constants once per solve and steps only Q
// and P; these take one position, form their own constants, or carry the
// ten-wide state of the classic step. Each computes exactly what the solve's
// own step computes and reports its faults the same way.

#include <array>

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"
#include "engine/ManifoldEquations.h"

namespace fluvane {

// ---- Die profile (DieProfile.cpp): the geometry at any position x, cm.
double CavityArea(const TAnalysisParameters& parameters, double x);  // Ain · (1 − x/W)^γ, cm²
double SlotLength(const TAnalysisParameters& parameters, double x);  // Lend + (Lin − Lend)(W − x)/W, cm
double ReplayCavityArea(const TAnalysisParameters& parameters, double x);  // their replays (FaultReplay.h)
double ReplaySlotLength(const TAnalysisParameters& parameters, double x);

// ---- Fluid model (FluidModel.cpp), forming their constants themselves.
// The first guess with every slot viscosity formed; a solve forms those that
// cannot fault only after its last sweep.
void InitialShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution);
// An update followed by the slot viscosities a solve forms after its last sweep.
void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& solution);

// ---- Manifold equations (ManifoldEquations.cpp).
// Element 0 is Q (cm³/s), element 1 is P (Pa); the derivative has the same
// shape. The classic step carries ten elements and steps the first count.
using TStateVector = std::array<double, 10>;

// dQ/dx and dP/dx into dydx[0] and dydx[1]. The position x does not enter: a
// segment is integrated with its starting station's properties.
void ManifoldDerivatives(const TManifoldConstants& constants, const TSegmentProperties& segment,
                         TStateVector& dydx, TStateVector y, double x);

// One Runge–Kutta–Gill step of elements 0 … count − 1 of y from x to x + h.
// Both leave arithmetic faults in the status flags.
void RungeKuttaGillStep(const TManifoldConstants& constants, const TSegmentProperties& segment,
                        int count, TStateVector& y, double x, double h);

// A sweep that forms its constants within its own step, as SweepStations of a
// solve's first sweep would.
void SweepStations(const TAnalysisParameters& parameters, TFlowSolution& solution);

}  // namespace fluvane
