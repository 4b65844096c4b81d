#pragma once
// The cavity integrated from the start next to the closed end toward the feed
// with Boost.Odeint's controlled Dormand–Prince 5(4) stepper, landing exactly on
// the requested distances. The state carries, besides Q and P, the integrals the
// figures need: D = ∫(q − q̄)² ds (the spread of the outflow, integrated rather
// than sampled) and J = ∫A/Q ds (the cavity residence time between two points).

#include "model/CavityEquations.h"
#include "model/ClosedEnd.h"

#include <array>
#include <vector>

namespace fluvane::model {

using TCavityState = std::array<double, 4>;  // Q cm³/s, P Pa, D cm⁴/s², J s
enum TCavityComponent { kQ = 0, kP = 1, kD = 2, kJ = 3 };

struct TStepPoint {
    double s = 0;
    TCavityState y{};
};

// The cavity pressure fell below the slot exit's: a case with backflow.
struct TBackflow {
    double s;
    double P;
};

struct TCavityRun {
    TEndStart start;
    std::vector<TStepPoint> steps;        // every accepted step, s increasing, from s0
    std::vector<TCavityState> landings;   // the states at the requested distances
};

class TCavityIntegrator {
public:
    TCavityIntegrator(const TCavityEquations& equations, double meanOutflow, double relativeTolerance);

    // Q at the feed (s = L) for a closed-end pressure; Q and P only. Throws TBackflow.
    double FeedFlow(const TEndStart& start) const;
    // The whole run, landing on every distance of landings (ascending, within (s0, L]).
    TCavityRun Run(const TEndStart& start, const std::vector<double>& landings) const;
    // The state at s from a step point before it.
    TCavityState StateAt(const TStepPoint& from, double s) const;

private:
    const TCavityEquations& equations_;
    double meanOutflow_;
    double tolerance_;
};

}  // namespace fluvane::model
