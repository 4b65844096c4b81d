/*
 * Derives the reported figures of a solved cavity from one integrated run: station records,
 * uniformity, maximum flow deviation and dead-zone length. The run's landings hold the state at
 * each station, and its step points hold the integrator's adaptive steps. Between step points, the
 * integrator's dense output is used to refine extrema of q and to locate where τc crosses a
 * threshold. Stations are placed by x from the feed, but the equations take s from the closed end,
 * and StationDistance converts one into the other.
 */
#include "model/SolutionFigures.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace fluvane::model {

namespace {

// Stands for the slot viscosity where the slot shear rate is not positive, so a stationary slot
// reports an infinite τ/γ̇ instead of dividing by zero.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Distance from the closed end of station i: s = L·(N − 1 − i)/(N − 1).
double StationDistance(double length, int station, int stationCount)
{
    // Mirrors the station index, so station 0 (the feed) lies at s = L and station N − 1 at s = 0;
    // e.g. L = 1, N = 5, i = 1 gives StationPosition(1, 3, 5) = 0.75.
    return StationPosition(length, stationCount - 1 - station, stationCount);
}

TGeneralStation StationAt(const TSolvedCavity& c, double x, double s, double Q, double P,
                          std::optional<double> residenceBefore)
{
    const TCavityEquations& eq = c.equations;
    const TDieProfiles& p = eq.Profiles();
    TGeneralStation st;
    st.x = x;
    st.P = P;
    st.Q = Q;
    st.q = eq.SlotFlow(P, s);
    st.QDiff = 100 * (st.q / c.meanOutflow - 1);
    st.tauSlot = eq.SlotStress(P, s);
    st.SRs = eq.SlotShearRate(P, s);
    st.VISs = st.SRs > 0 ? st.tauSlot / st.SRs : kInfinity;
    st.A = p.Area(s);
    st.Pe = p.Perimeter(s);
    st.Ls = p.Land(s);
    st.H = p.Gap(s);
    st.T = p.Temperature(s);
    // H·Ls/q is the time to cross the slot land at this q, added to the time already spent in the
    // cavity; with no earlier time or no positive q the residence is not set.
    if (residenceBefore && st.q > 0) st.residenceTime = *residenceBefore + st.H * st.Ls / st.q;
    return st;
}

// The closed end: Q is exactly 0; Γ and τc/Γ are 0/0 where the cavity closes
// and τc/0 where it does not, so they are left empty; τc is its limit there.
TGeneralStation ClosedEndStation(const TSolvedCavity& c, double length, double cavityResidence)
{
    const TEndStart& start = c.run.start;
    std::optional<double> residence;
    if (start.residence) residence = cavityResidence + *start.residence;
    TGeneralStation st = StationAt(c, length, 0, 0, c.endPressure, residence);
    st.tauCavity = LeadingCavityStress(c.equations, start.qEnd, 0);
    if (!c.equations.Profiles().ClosesAtEnd()) st.SRc = 0;
    return st;
}

// q along the run at s, from the step point before it.
double SlotFlowAt(const TSolvedCavity& c, std::size_t stepBefore, double s)
{
    const TCavityState y = c.integrator.StateAt(c.run.steps[stepBefore], s);
    return c.equations.SlotFlow(y[kP], s);
}

// The extremum of q near an interior step point k, searched over its two steps.
double RefinedExtremum(const TSolvedCavity& c, std::size_t k, double sign)
{
    const auto& steps = c.run.steps;
    auto negated = [&](double s) { return -sign * SlotFlowAt(c, k - 1, s); };
    // Brent's method on −sign·q finds a maximum of q for sign +1 and a minimum for sign −1, to 40
    // bits, over [s_{k−1}, s_{k+1}], so k needs a step point on each side.
    const auto found = boost::math::tools::brent_find_minima(negated, steps[k - 1].s, steps[k + 1].s, 40);
    // Undoes the negation; e.g. for sign +1 a minimum of −q at −1.08 gives q = 1.08.
    return -sign * found.second;
}

double CavityStressAt(const TSolvedCavity& c, std::size_t stepBefore, double s)
{
    const TCavityState y = c.integrator.StateAt(c.run.steps[stepBefore], s);
    return c.equations.CavityStress(y[kQ], s);
}

double Crossing(auto below, double from, double to)
{
    std::uintmax_t iterations = 100;
    // toms748 needs below to change sign over [from, to]; it stops after 100 evaluations or at 40
    // bits, and the midpoint of the last bracket is returned.
    const auto root = boost::math::tools::toms748_solve(below, from, to, boost::math::tools::eps_tolerance<double>(40),
                                                        iterations);
    return (root.first + root.second) / 2;
}

}  // namespace

double StationPosition(double length, int station, int stationCount)
{
    // The last station is set to the length itself, because L·(N − 1)/(N − 1) can round away from
    // L.
    return station == stationCount - 1 ? length : length * station / (stationCount - 1);
}

std::vector<TGeneralStation> SolutionStations(const TSolvedCavity& c, int stationCount)
{
    const double L = c.equations.Profiles().Length();
    const TCavityState& atFeed = c.run.landings.back();
    std::vector<TGeneralStation> stations;
    for (int i = 0; i + 1 < stationCount; ++i) {
        // Landings run from the station nearest the closed end to the feed, so station i reads
        // landing N − 2 − i and the back one is the feed.
        const TCavityState& y = c.run.landings[static_cast<std::size_t>(stationCount - 2 - i)];
        const double s = StationDistance(L, i, stationCount);
        // The feed's kJ minus this station's kJ is the residence gathered between the feed and
        // this station.
        TGeneralStation st = StationAt(c, StationPosition(L, i, stationCount), s, y[kQ], y[kP], atFeed[kJ] - y[kJ]);
        st.tauCavity = c.equations.CavityStress(y[kQ], s);
        const double Gamma = c.equations.CavityShearRate(y[kQ], s);
        st.SRc = Gamma;
        // VISc is left unset where Γ is zero, since τc/Γ has no value there.
        if (Gamma > 0) st.VISc = st.tauCavity / Gamma;
        stations.push_back(st);
    }
    stations.push_back(ClosedEndStation(c, L, atFeed[kJ]));
    return stations;
}

double Uniformity(const TSolvedCavity& c)
{
    const double L = c.equations.Profiles().Length();
    // kD at the feed holds ∫(q − q̄)² over the length, so √(kD/L) is σ; e.g. q̄ = 2 and kD/L =
    // 0.04 give 1 − 0.2/2 = 0.9.
    return 1 - std::sqrt(c.run.landings.back()[kD] / L) / c.meanOutflow;
}

// The largest and smallest q over the step points (the closed end included); an
// extremum between the points is searched for on the integrated solution.
double MaxDeviationPct(const TSolvedCavity& c)
{
    const auto& steps = c.run.steps;
    // The closed end's q starts both extremes and is never refined, since no step point lies
    // before it.
    double highest = c.run.start.qEnd, lowest = highest;
    std::size_t highAt = 0, lowAt = 0;
    bool highInside = false, lowInside = false;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const double q = c.equations.SlotFlow(steps[k].y[kP], steps[k].s);
        // Refinement needs a step point on each side, so an extremum at the first or last step
        // point is kept as found.
        if (q > highest) highest = q, highAt = k, highInside = k > 0 && k + 1 < steps.size();
        if (q < lowest) lowest = q, lowAt = k, lowInside = k > 0 && k + 1 < steps.size();
    }
    if (highInside) highest = std::max(highest, RefinedExtremum(c, highAt, +1));
    if (lowInside) lowest = std::min(lowest, RefinedExtremum(c, lowAt, -1));
    // The larger of the two one-sided deviations; e.g. q̄ = 1, highest 1.05 and lowest 0.97 give
    // 5.
    return 100 * std::max(highest / c.meanOutflow - 1, 1 - lowest / c.meanOutflow);
}

double DeadZone(const TSolvedCavity& c, double threshold)
{
    const TCavityEquations& eq = c.equations;
    const TEndStart& start = c.run.start;
    // The stress already meets the threshold at s = 0, so there is no dead zone.
    if (LeadingCavityStress(eq, start.qEnd, 0) >= threshold) return 0;
    const auto& steps = c.run.steps;
    // Between the closed end and the first step point, the leading series in qEnd stands in for
    // the integrated stress, and any crossing there is solved on it.
    if (LeadingCavityStress(eq, start.qEnd, steps[0].s) >= threshold)
        return Crossing([&](double s) { return LeadingCavityStress(eq, start.qEnd, s) - threshold; }, 0.0, steps[0].s);
    for (std::size_t k = 1; k < steps.size(); ++k) {
        // Step points still below the threshold are skipped; the first one at or above it brackets
        // the crossing together with the step point before it.
        if (eq.CavityStress(steps[k].y[kQ], steps[k].s) < threshold) continue;
        return Crossing([&](double s) { return CavityStressAt(c, k - 1, s) - threshold; }, steps[k - 1].s, steps[k].s);
    }
    // τc stays below the threshold at every step point, so the whole length counts as dead.
    return eq.Profiles().Length();
}

}  // namespace fluvane::model
