#pragma once
// One result as the viewer and the exports see it, whether it comes from a run
// in memory or from a result file read back: the inputs, the fifty station rows
// and the summary figures.

#include <array>
#include <limits>

#include "engine/AnalysisParameters.h"
#include "engine/SolveManifold.h"
#include "engine/FlowSolution.h"

namespace fluvane {

struct TStationRow {
    double x = 0;      // cm from the feed end
    double P = 0;      // cavity pressure, Pa
    double Q = 0;      // cavity flow, cm³/s
    double DelQ = 0;   // slot outflow of the segment, cm³/s
    double QDiff = 0;  // deviation of DelQ from the even share, %
    double SRc = 0;    // apparent cavity shear rate, 1/s
    double SRs = 0;    // slot wall shear rate, 1/s
    double VISc = 0;   // apparent cavity viscosity, Pa·s
    double VISs = 0;   // slot wall viscosity, Pa·s
    double A = 0;      // cavity area, cm²
    double Dh = 0;     // hydraulic diameter, cm
    double H = 0;      // slot gap, cm
    double Ls = 0;     // slot land length, cm
};

struct TResultRecord {
    std::array<double, kParameterCount> inputs{};       // entry-field order
    std::array<TStationRow, kSegmentCount> stations{};  // station i at index i − 1
    double entrancePressure = 0;                        // Pa
    double uniformity = 0;
    // A result file does not hold these; NaN and 0 mean "not known".
    double outflowStdDev = std::numeric_limits<double>::quiet_NaN();  // cm³/s
    int sweeps = 0;
    // The iteration gave up: the figures are those of its last sweep.
    bool gaveUp = false;
};

TResultRecord ResultRecordFromSolution(const TAnalysisParameters& parameters, const TFlowSolution& solution,
                                       SolveOutcome outcome, int sweeps);

}  // namespace fluvane
