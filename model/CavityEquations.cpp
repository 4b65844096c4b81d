/*
 * Evaluates the slot and cavity laws at one distance from the closed end. Section gathers the
 * profile values at s once, so that several laws evaluated at one point share them; the overloads
 * taking s rebuild the section on every call. The profiles and flow curve are held by reference
 * and must outlive the object.
 */
#include "model/CavityEquations.h"

namespace fluvane::model {

TCavityEquations::TCavityEquations(const TGeneralCase& c, const TDieProfiles& profiles, const TFlowCurve& flowCurve)
    : profiles_(profiles),
      flowCurve_(flowCurve),
      frictionShapeFactor_(c.die.frictionShapeFactor),
      inertiaFactor_(0.1 * c.die.inertiaShapeFactor * c.fluid.density * 2)
{
}

TSection TCavityEquations::Section(double s) const
{
    const TDieProfiles& p = profiles_;
    const double A = p.Area(s);
    // The area is computed first because the perimeter is derived from it.
    return {A, p.Perimeter(s, A), p.Land(s), p.Gap(s), p.Shift(s)};
}

double TCavityEquations::SlotStress(double P, const TSection& at) const { return at.H * P / (2 * at.Ls); }

double TCavityEquations::SlotFlow(double P, const TSection& at) const
{
    return at.H * at.H / 2 * flowCurve_.SlotFlowFactor(SlotStress(P, at)) / at.shift;
}

double TCavityEquations::SlotShearRate(double P, const TSection& at) const
{
    return flowCurve_.ShearRate(SlotStress(P, at)) / at.shift;
}

double TCavityEquations::CavityShearRate(double Q, const TSection& at) const
{
    return frictionShapeFactor_ * Q * at.Pe / (8 * at.A * at.A);
}

double TCavityEquations::CavityStress(double Q, const TSection& at) const
{
    // The cavity's shear rate is multiplied by a_T before the flow curve is inverted.
    return flowCurve_.CavityWallStress(at.shift * CavityShearRate(Q, at));
}

double TCavityEquations::FrictionGradient(double tauCavity, const TSection& at) const { return tauCavity * at.Pe / at.A; }

double TCavityEquations::InertiaGradient(double Q, double q, const TSection& at) const
{
    return inertiaFactor_ * Q * q / (at.A * at.A);
}

double TCavityEquations::PressureGradient(double Q, double q, const TSection& at) const
{
    // Friction raises the pressure toward the feed, while the inertia of the slowing flow recovers
    // part of it.
    return FrictionGradient(CavityStress(Q, at), at) - InertiaGradient(Q, q, at);
}

double TCavityEquations::YieldPressureAtEnd() const
{
    // Setting τs = H·P/(2·Ls) equal to the yield stress at s = 0 gives P = 2·τy·Ls/H.
    return 2 * flowCurve_.YieldStress() * profiles_.Land(0) / profiles_.Gap(0);
}

}  // namespace fluvane::model
