#pragma once
// The cavity next to its closed end (s = L − x → 0), where Q → 0 and, for a
// taper with γ > 0, A → 0 too. With the closed-end pressure P_end and the slot
// outflow there q_end, the leading-order solution is
//   Q(s) = ∫₀ˢ q(P_end, s') ds',   P(s) = P_end + ∫₀ˢ [τc(q_end·s') Pe/A − 0.1·(αρ/A²)·2·q_end²·s'] ds'
// whose integrand behaves as s^k with k > −1 (integrable) for the allowed tapers.
// Its error is of the relative size of κ·(P(s) − P_end)/P_end, κ = d ln q / d ln P;
// the start s0 is chosen where that is far below the tolerance, and the solve
// integrates from there.

#include "model/CavityEquations.h"

#include <optional>

namespace fluvane::model {

struct TEndStart {
    double qEnd = 0;          // slot outflow at the closed end, cm²/s
    double s0 = 0;            // where the integration starts, cm from the closed end
    double Q = 0;             // Q(s0), cm³/s
    double P = 0;             // P(s0), Pa
    double deviation = 0;     // ∫₀^s0 (q − q̄)² ds, cm⁴/s²
    std::optional<double> residence;  // ∫₀^s0 A/Q ds, s; none where it diverges
};

// qEnd must be > 0 (the slot yields at the closed end). sMax bounds s0 from above.
TEndStart StartFromClosedEnd(const TCavityEquations& equations, double endPressure, double meanOutflow,
                             double relativeTolerance, double sMax);

// κ = d ln q / d ln P of the closed end's slot at a closed-end pressure (1/n for
// a power law, large just above a yield pressure).
double SlotFlowSensitivity(const TCavityEquations& equations, double endPressure);

// The leading-order cavity shear rate Γ and wall stress τc at s (s = 0 included:
// the limit at the closed end, 0, finite or infinite).
double LeadingCavityShearRate(const TCavityEquations& equations, double qEnd, double s);
double LeadingCavityStress(const TCavityEquations& equations, double qEnd, double s);

}  // namespace fluvane::model
