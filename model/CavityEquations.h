#pragma once
// The equations of the cavity and the slot at a distance s from the closed end
// (s = L − x), in the program's units (cm, cm³/s, Pa, g/cm³):
//   slot    τs = H·P/(2·Ls),  q = (H²/2)·S(τs)/a_T
//   cavity  Γ = λ·Q·Pe/(8A²), τc = C⁻¹(a_T·Γ)
//   dQ/ds = q,  dP/ds = τc·Pe/A − 0.1·(αρ/A²)·2Q·q
// (from the closed end toward the feed: dQ/dx = −q and
//  dP/dx = −τc·Pe/A − 0.1·(αρ/A²)·2Q·dQ/dx). For a power law these are the
// classic slot law, friction and inertia term.

#include "model/DieProfiles.h"
#include "model/FlowCurve.h"

namespace fluvane::model {

class TCavityEquations {
public:
    TCavityEquations(const TGeneralCase& generalCase, const TDieProfiles& profiles, const TFlowCurve& flowCurve);

    const TDieProfiles& Profiles() const { return profiles_; }
    const TFlowCurve& FlowCurve() const { return flowCurve_; }

    double SlotStress(double P, double s) const;          // τs, Pa
    double SlotFlow(double P, double s) const;            // q, cm²/s
    double SlotShearRate(double P, double s) const;       // true wall shear rate at T, 1/s
    double CavityShearRate(double Q, double s) const;     // Γ, 1/s
    double CavityStress(double Q, double s) const;        // τc, Pa
    double PressureGradient(double Q, double q, double s) const;  // dP/ds, Pa/cm
    // The lowest end pressure at which the slot yields at the closed end, Pa.
    double YieldPressureAtEnd() const;

private:
    const TDieProfiles& profiles_;
    const TFlowCurve& flowCurve_;
    double frictionShapeFactor_;
    double inertiaFactor_;   // 0.1·α·ρ·2: dyn/cm² to Pa, d(Q²) = 2Q·dQ
};

}  // namespace fluvane::model
