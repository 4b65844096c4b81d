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

// The die at one distance from the closed end, formed once per evaluation.
struct TSection {
    double A;      // cm²
    double Pe;     // cm
    double Ls;     // cm
    double H;      // cm
    double shift;  // a_T
};

class TCavityEquations {
public:
    TCavityEquations(const TGeneralCase& generalCase, const TDieProfiles& profiles, const TFlowCurve& flowCurve);

    const TDieProfiles& Profiles() const { return profiles_; }
    const TFlowCurve& FlowCurve() const { return flowCurve_; }
    TSection Section(double s) const;

    double SlotStress(double P, const TSection& at) const;          // τs, Pa
    double SlotFlow(double P, const TSection& at) const;            // q, cm²/s
    double SlotShearRate(double P, const TSection& at) const;       // true wall shear rate at T, 1/s
    double CavityShearRate(double Q, const TSection& at) const;     // Γ, 1/s
    double CavityStress(double Q, const TSection& at) const;        // τc, Pa
    double FrictionGradient(double tauCavity, const TSection& at) const;  // τc·Pe/A, Pa/cm
    double InertiaGradient(double Q, double q, const TSection& at) const; // 0.1·(αρ/A²)·2Q·q, Pa/cm
    double PressureGradient(double Q, double q, const TSection& at) const; // dP/ds, Pa/cm

    // The same at a distance s.
    double SlotStress(double P, double s) const { return SlotStress(P, Section(s)); }
    double SlotFlow(double P, double s) const { return SlotFlow(P, Section(s)); }
    double SlotShearRate(double P, double s) const { return SlotShearRate(P, Section(s)); }
    double CavityShearRate(double Q, double s) const { return CavityShearRate(Q, Section(s)); }
    double CavityStress(double Q, double s) const { return CavityStress(Q, Section(s)); }
    double FrictionGradient(double tauCavity, double s) const { return FrictionGradient(tauCavity, Section(s)); }
    double InertiaGradient(double Q, double q, double s) const { return InertiaGradient(Q, q, Section(s)); }
    double PressureGradient(double Q, double q, double s) const { return PressureGradient(Q, q, Section(s)); }

    // The lowest end pressure at which the slot yields at the closed end, Pa.
    double YieldPressureAtEnd() const;

private:
    const TDieProfiles& profiles_;
    const TFlowCurve& flowCurve_;
    double frictionShapeFactor_;
    double inertiaFactor_;   // 0.1·α·ρ·2: dyn/cm² to Pa, d(Q²) = 2Q·dQ
};

}  // namespace fluvane::model
