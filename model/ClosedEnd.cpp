#include "model/ClosedEnd.h"

#include <boost/math/quadrature/gauss.hpp>
#include <boost/math/quadrature/tanh_sinh.hpp>

#include <algorithm>
#include <cmath>

namespace fluvane::model {

namespace {

// d ln q / d ln P at the slot wall stress τ: with S' = γ̇/τ − 2S/τ, κ = γ̇/S − 2
// (1/n for a power law); the shift factor cancels.
double FlowSensitivity(const TFlowCurve& curve, double tau)
{
    return curve.ShearRate(tau) / curve.SlotFlowFactor(tau) - 2;
}

// P(s) − P_end at leading order; tanh–sinh copes with the integrable s^k at 0.
double LeadingPressureRise(const TCavityEquations& eq, double qEnd, double s)
{
    auto gradient = [&](double t) {
        const double Q = qEnd * t;
        return eq.PressureGradient(Q, qEnd, t);
    };
    boost::math::quadrature::tanh_sinh<double> integrator;
    return integrator.integrate(gradient, 0.0, s);
}

// The largest s ≤ sMax at which κ·|P(s) − P_end|/P_end ≤ 0.01·tolerance. The rise
// grows as a power of s, whose exponent two evaluations estimate.
double StartDistance(const TCavityEquations& eq, double qEnd, double endPressure, double kappa,
                     double tolerance, double sMax)
{
    const double target = 0.01 * tolerance;
    auto error = [&](double s) { return kappa * std::abs(LeadingPressureRise(eq, qEnd, s)) / endPressure; };
    double s = sMax;
    double e1 = error(s);
    for (int attempt = 0; attempt < 40 && e1 > target; ++attempt) {
        const double s2 = s / 100, e2 = error(s2);
        if (e2 <= target || e2 <= 0) {
            s = s2;
            e1 = e2;
            continue;
        }
        const double exponent = std::clamp(std::log(e1 / e2) / std::log(100.0), 0.05, 4.0);
        s = s2 * std::pow(0.5 * target / e2, 1 / exponent);
        e1 = error(s);
    }
    return s;
}

}  // namespace

double LeadingCavityShearRate(const TCavityEquations& eq, double qEnd, double s)
{
    const TDieProfiles& p = eq.Profiles();
    if (!p.ClosesAtEnd()) return eq.CavityShearRate(qEnd * s, s);
    // Γ = λ·q_end·s·Pe/(8A²) = λ·q_end·Pein·L/(8·Ain²)·(s/L)^(1 − 3γ/2)
    const double L = p.Length();
    return eq.CavityShearRate(qEnd * L, L) * std::pow(s / L, 1 - 1.5 * p.TaperFactor());
}

double LeadingCavityStress(const TCavityEquations& eq, double qEnd, double s)
{
    return eq.FlowCurve().CavityWallStress(eq.Profiles().Shift(s) * LeadingCavityShearRate(eq, qEnd, s));
}

TEndStart StartFromClosedEnd(const TCavityEquations& eq, double endPressure, double meanOutflow,
                             double tolerance, double sMax)
{
    TEndStart start;
    start.qEnd = eq.SlotFlow(endPressure, 0);
    const double kappa = FlowSensitivity(eq.FlowCurve(), eq.SlotStress(endPressure, 0));
    start.s0 = StartDistance(eq, start.qEnd, endPressure, kappa, tolerance, sMax);
    using Gauss = boost::math::quadrature::gauss<double, 7>;
    auto q = [&](double s) { return eq.SlotFlow(endPressure, s); };
    auto deviation = [&](double s) { return (q(s) - meanOutflow) * (q(s) - meanOutflow); };
    start.Q = Gauss::integrate(q, 0.0, start.s0);
    start.P = endPressure + LeadingPressureRise(eq, start.qEnd, start.s0);
    start.deviation = Gauss::integrate(deviation, 0.0, start.s0);
    // A/Q ≈ Ain·(s/L)^γ/(q_end·s): integrable for γ > 0, with ∫₀^s0 = A(s0)/(γ·q_end).
    const TDieProfiles& p = eq.Profiles();
    if (p.ClosesAtEnd()) start.residence = p.Area(start.s0) / (p.TaperFactor() * start.qEnd);
    return start;
}

}  // namespace fluvane::model
