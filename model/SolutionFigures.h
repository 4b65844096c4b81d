#pragma once
// The figures of a solved cavity, from the run at the closed-end pressure found:
//   uniformity   1 − σ/q̄, σ² = (1/L)∫₀ᴸ (q − q̄)² dx (integrated with the cavity)
//   deviation    max |q/q̄ − 1| over the whole width, %
//   dead zone    the length from the closed end over which τc stays below a threshold
//   stations     equally spaced from the feed (x = 0) to the closed end (x = L)

#include "model/CavityIntegration.h"
#include "model/GeneralSolution.h"

namespace fluvane::model {

struct TSolvedCavity {
    const TCavityEquations& equations;
    const TCavityIntegrator& integrator;
    const TCavityRun& run;
    double endPressure;
    double meanOutflow;
};

// Station positions from the feed: x_i = L·i/(N − 1), the last exactly L.
double StationPosition(double length, int station, int stationCount);

std::vector<TGeneralStation> SolutionStations(const TSolvedCavity& cavity, int stationCount);
double Uniformity(const TSolvedCavity& cavity);
double MaxDeviationPct(const TSolvedCavity& cavity);
double DeadZone(const TSolvedCavity& cavity, double wallStressThreshold);

}  // namespace fluvane::model
