#include "model/ClosedEnd.h"

#include <boost/math/quadrature/gauss.hpp>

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

// dP/ds at leading order, Q = q_end·s. For the closing taper each term is one
// power of s/L, so that neither A² nor Q underflows as s → 0:
//   τc·Pe/A = τc·(Pein/Ain)·(s/L)^(−γ/2),  Q·q/A² ∝ q_end²·L/Ain²·(s/L)^(1 − 2γ).
double LeadingPressureGradient(const TCavityEquations& eq, double qEnd, double s)
{
    const double tauCavity = LeadingCavityStress(eq, qEnd, s);
    const TDieProfiles& p = eq.Profiles();
    if (!p.ClosesAtEnd()) return eq.FrictionGradient(tauCavity, s) - eq.InertiaGradient(qEnd * s, qEnd, s);
    const double L = p.Length(), r = s / L, gamma = p.TaperFactor();
    return eq.FrictionGradient(tauCavity, L) * std::pow(r, -gamma / 2)
           - eq.InertiaGradient(qEnd * L, qEnd, L) * std::pow(r, 1 - 2 * gamma);
}

// The exponent k of the gradient's local power law g ∝ s^k, from g(s) and g(s/2).
double LocalExponent(const TCavityEquations& eq, double qEnd, double s)
{
    const double g1 = std::abs(LeadingPressureGradient(eq, qEnd, s));
    const double g2 = std::abs(LeadingPressureGradient(eq, qEnd, s / 2));
    if (!(g1 > 0 && g2 > 0)) return 0;
    return std::clamp(std::log2(g1 / g2), -0.95, 4.0);
}

// P(s) − P_end at leading order, ∫₀ˢ g. With s' = s·u^m, m = 1/(k + 1), the
// integrand g(s')·m·s·u^(m−1) is nearly constant in u for g ∝ s^k, and seven
// Gauss points integrate it far more closely than the rise, itself far below
// the tolerance, needs.
double LeadingPressureRise(const TCavityEquations& eq, double qEnd, double s)
{
    const double m = 1 / (LocalExponent(eq, qEnd, s) + 1);
    auto stretched = [&](double u) { return LeadingPressureGradient(eq, qEnd, s * std::pow(u, m)) * m * s * std::pow(u, m - 1); };
    return boost::math::quadrature::gauss<double, 7>::integrate(stretched, 0.0, 1.0);
}

// The rise over [0, s] from the local power law, s·g(s)/(k + 1): to place the start.
double EstimatedRise(const TCavityEquations& eq, double qEnd, double s)
{
    return s * std::abs(LeadingPressureGradient(eq, qEnd, s)) / (LocalExponent(eq, qEnd, s) + 1);
}

// The largest s ≤ sMax at which κ·|P(s) − P_end|/P_end ≤ 0.01·tolerance, placed
// by the local power law of the rise and checked on its estimate; never so
// close to the end that A² leaves the range of doubles.
double StartDistance(const TCavityEquations& eq, double qEnd, double endPressure, double kappa,
                     double tolerance, double sMax)
{
    const double target = 0.01 * tolerance;
    const TDieProfiles& p = eq.Profiles();
    const double sMin = std::max(p.ClosesAtEnd() ? p.Length() * std::pow(1e-150 / p.EntranceArea(), 1 / p.TaperFactor()) : 0,
                                 1e-200 * p.Length());
    auto error = [&](double s) { return kappa * EstimatedRise(eq, qEnd, s) / endPressure; };
    double s = sMax;
    for (int attempt = 0; attempt < 60 && s > sMin; ++attempt) {
        const double e1 = error(s);
        if (e1 <= target) return s;
        const double e2 = error(s / 2);
        if (!(std::isfinite(e1) && std::isfinite(e2) && e2 > 0)) {
            s /= 1e3;
            continue;
        }
        const double exponent = std::clamp(std::log2(e1 / e2), 0.01, 5.0);
        s = std::min(s / 2, s * std::pow(0.5 * target / e1, 1 / exponent));
    }
    return std::max(s, sMin);
}

}  // namespace

double SlotFlowSensitivity(const TCavityEquations& eq, double endPressure)
{
    return FlowSensitivity(eq.FlowCurve(), eq.SlotStress(endPressure, 0));
}

double LeadingCavityShearRate(const TCavityEquations& eq, double qEnd, double s)
{
    const TDieProfiles& p = eq.Profiles();
    if (!p.ClosesAtEnd()) return s == 0 ? 0 : eq.CavityShearRate(qEnd * s, s);
    // Γ = λ·q_end·s·Pe/(8A²) = λ·q_end·Pein·L/(8·Ain²)·(s/L)^(1 − 3γ/2)
    const double L = p.Length();
    return eq.CavityShearRate(qEnd * L, L) * std::pow(s / L, 1 - 1.5 * p.TaperFactor());
}

// Unbounded where Γ is: at the closed end of a taper with γ > 2/3.
double LeadingCavityStress(const TCavityEquations& eq, double qEnd, double s)
{
    const double Gamma = eq.Profiles().Shift(s) * LeadingCavityShearRate(eq, qEnd, s);
    if (std::isinf(Gamma)) return Gamma;
    return eq.FlowCurve().CavityWallStress(Gamma);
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
    auto deviation = [&](double s) {
        const double excess = q(s) - meanOutflow;
        return excess * excess;
    };
    start.Q = Gauss::integrate(q, 0.0, start.s0);
    start.P = endPressure + LeadingPressureRise(eq, start.qEnd, start.s0);
    start.deviation = Gauss::integrate(deviation, 0.0, start.s0);
    // A/Q ≈ Ain·(s/L)^γ/(q_end·s): integrable for γ > 0, with ∫₀^s0 = A(s0)/(γ·q_end).
    const TDieProfiles& p = eq.Profiles();
    if (p.ClosesAtEnd()) start.residence = p.Area(start.s0) / (p.TaperFactor() * start.qEnd);
    return start;
}

}  // namespace fluvane::model
