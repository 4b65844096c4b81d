#pragma once
// What the general model computes for one case: the figures and the stations.
// For a centre-fed die the stations and figures cover one half, x from the feed.

#include <optional>
#include <vector>

namespace fluvane::model {

struct TGeneralStation {
    double x = 0;                   // cm from the feed
    double P = 0;                   // cavity gauge pressure against the slot exit, Pa
    double Q = 0;                   // flow still in the cavity, cm³/s (exactly 0 at a closed end)
    double q = 0;                   // slot outflow per unit width, cm²/s
    double QDiff = 0;               // 100·(q/q̄ − 1), %
    double tauCavity = 0;           // cavity wall stress τc, Pa
    double tauSlot = 0;             // slot wall stress τs, Pa
    std::optional<double> SRc;      // apparent cavity shear rate Γ, 1/s (none where 0/0)
    double SRs = 0;                 // slot wall shear rate, 1/s
    std::optional<double> VISc;     // apparent cavity viscosity τc/Γ, Pa·s (none where 0/0)
    double VISs = 0;                // slot wall viscosity, Pa·s
    double A = 0;                   // cavity area, cm²
    double Pe = 0;                  // cavity perimeter, cm
    double Ls = 0;                  // land length, cm
    double H = 0;                   // slot gap, cm
    double T = 0;                   // die temperature, °C
    std::optional<double> residenceTime;  // s; none where the integral diverges
};

struct TGeneralSolution {
    double entrancePressure = 0;    // Pa
    double uniformity = 0;          // 1 − σ/q̄, integrated over the width
    double maxDeviationPct = 0;     // max |q/q̄ − 1| over the whole width, %
    double meanResidenceTime = 0;   // (cavity + slot volume)/flow, s
    double deadZone = 0;            // cm from the closed end where τc < the threshold
    std::vector<TGeneralStation> stations;
};

}  // namespace fluvane::model
