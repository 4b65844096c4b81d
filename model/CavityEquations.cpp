#include "model/CavityEquations.h"

namespace fluvane::model {

TCavityEquations::TCavityEquations(const TGeneralCase& c, const TDieProfiles& profiles, const TFlowCurve& flowCurve)
    : profiles_(profiles),
      flowCurve_(flowCurve),
      frictionShapeFactor_(c.die.frictionShapeFactor),
      inertiaFactor_(0.1 * c.die.inertiaShapeFactor * c.fluid.density * 2)
{
}

double TCavityEquations::SlotStress(double P, double s) const
{
    return profiles_.Gap(s) * P / (2 * profiles_.Land(s));
}

double TCavityEquations::SlotFlow(double P, double s) const
{
    const double H = profiles_.Gap(s);
    return H * H / 2 * flowCurve_.SlotFlowFactor(SlotStress(P, s)) / profiles_.Shift(s);
}

double TCavityEquations::SlotShearRate(double P, double s) const
{
    return flowCurve_.ShearRate(SlotStress(P, s)) / profiles_.Shift(s);
}

double TCavityEquations::CavityShearRate(double Q, double s) const
{
    const double A = profiles_.Area(s);
    return frictionShapeFactor_ * Q * profiles_.Perimeter(s) / (8 * A * A);
}

double TCavityEquations::CavityStress(double Q, double s) const
{
    return flowCurve_.CavityWallStress(profiles_.Shift(s) * CavityShearRate(Q, s));
}

double TCavityEquations::PressureGradient(double Q, double q, double s) const
{
    const double A = profiles_.Area(s);
    return CavityStress(Q, s) * profiles_.Perimeter(s) / A - inertiaFactor_ * Q * q / (A * A);
}

double TCavityEquations::YieldPressureAtEnd() const
{
    return 2 * flowCurve_.YieldStress() * profiles_.Land(0) / profiles_.Gap(0);
}

}  // namespace fluvane::model
