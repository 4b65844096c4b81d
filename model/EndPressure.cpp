#include "model/EndPressure.h"

#include "model/ModelErrors.h"

#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace fluvane::model {

namespace {

constexpr int kMaxBracketSteps = 80;

std::string FlowText(double flow)
{
    std::ostringstream text;
    text.precision(6);
    text << flow << " cm³/s";
    return text.str();
}

}  // namespace

std::string TEndPressureSearch::NotYieldingAtTheEnd() const
{
    return "the slot does not yield at the closed end: no flow reaches it at the flow of " +
           FlowText(equations.Profiles().Flow());
}

TEndStart TEndPressureSearch::Start(double endPressure) const
{
    return StartFromClosedEnd(equations, endPressure, meanOutflow, tolerance, sMax);
}

// Feed flow − the cavity's flow. A slot that does not yield at the closed end
// or a pressure that falls below the exit's delivers, for the search, nothing.
double TEndPressureSearch::FeedFlowShortfall(double endPressure) const
{
    const double flow = equations.Profiles().Flow();
    if (equations.SlotFlow(endPressure, 0) <= 0) return -flow;
    try {
        return integrator.FeedFlow(Start(endPressure)) - flow;
    } catch (const TBackflow&) {
        return -flow;
    }
}

// The closed-end pressure at which the slot there lets out the mean outflow q̄.
double TEndPressureSearch::FirstGuess() const
{
    const double yieldPressure = equations.YieldPressureAtEnd();
    double step = std::max(1.0, yieldPressure);
    while (equations.SlotFlow(yieldPressure + step, 0) < meanOutflow && step < 1e300) step *= 2;
    auto shortfall = [&](double P) { return equations.SlotFlow(P, 0) - meanOutflow; };
    std::uintmax_t iterations = 100;
    const auto bracket = boost::math::tools::toms748_solve(shortfall, yieldPressure, yieldPressure + step,
                                                           boost::math::tools::eps_tolerance<double>(30), iterations);
    return (bracket.first + bracket.second) / 2;
}

// The factor on the excess over the yield pressure that would deliver the flow
// if the feed flow grew as the closed end's slot flow does, (excess)^κ, taken 1 %
// beyond so that it brackets; for a power law without inertia that is the
// whole die's law, and the first step lands next to the root. Later steps
// double or halve.
double TEndPressureSearch::PowerLawStep(double endPressure, double shortfall) const
{
    const double flow = equations.Profiles().Flow(), delivered = flow + shortfall;
    if (!(delivered > 0)) return shortfall < 0 ? 2.0 : 0.5;
    const double kappa = SlotFlowSensitivity(equations, endPressure);
    const double step = std::pow(flow / delivered, 1 / kappa);
    return shortfall < 0 ? step * 1.01 : step * 0.99;
}

// Raises the closed-end pressure until the feed flow passes the cavity's flow.
// Where the cavity's inertia dominates near the closed end the feed flow can
// pass a maximum, or level off, as the closed-end pressure grows: a fall after
// a rise is searched for its maximum (Brent), and a level is recognised once,
// after three doublings in a row, the last rise would need a thousand more to
// close the shortfall.
TEndPressureSearch::TBracket TEndPressureSearch::RaiseUntilDelivered(TBracket b) const
{
    const double floor = equations.YieldPressureAtEnd();
    double before = b.lower;
    int doublings = 0;
    for (int i = 0; b.fUpper <= 0; ++i) {
        if (i == kMaxBracketSteps || !std::isfinite(b.upper) || (doublings > 2 && -b.fUpper > 1e3 * (b.fUpper - b.fLower)))
            throw TNoSteadySolution(NotDelivered("levels off at", b.fUpper) + " as the closed-end pressure grows (the cavity's inertia)");
        if (i > 1 && b.fUpper < b.fLower) return AroundTheMaximum(before, b.upper);
        before = b.lower;
        b.lower = b.upper, b.fLower = b.fUpper;
        const double factor = i == 0 ? std::clamp(PowerLawStep(b.upper, b.fUpper), 1.001, 2.0) : 2.0;
        doublings = factor == 2.0 ? doublings + 1 : 0;
        b.upper = floor + factor * (b.upper - floor);
        b.fUpper = FeedFlowShortfall(b.upper);
    }
    return b;
}

// The feed flow's maximum between two closed-end pressures whose feed flows
// fall short: a bracket up to it if it delivers the flow, a refusal if not.
TEndPressureSearch::TBracket TEndPressureSearch::AroundTheMaximum(double from, double to) const
{
    std::uintmax_t iterations = 40;
    const auto [at, negated] = boost::math::tools::brent_find_minima(
        [&](double P) { return -FeedFlowShortfall(P); }, from, to, 20, iterations);
    if (-negated <= 0)
        throw TNoSteadySolution(NotDelivered("reaches at most", -negated) + " (the cavity's inertia limits it)");
    return {from, FeedFlowShortfall(from), at, -negated};
}

// Lowers the closed-end pressure until the feed flow falls short of the cavity's flow.
TEndPressureSearch::TBracket TEndPressureSearch::LowerUntilShort(TBracket b) const
{
    const double floor = equations.YieldPressureAtEnd();
    for (int i = 0; b.fLower > 0; ++i) {
        if (i == kMaxBracketSteps || b.lower - floor <= 1e-9 * floor)
            throw TNoSteadySolution(floor > 0 ? NotYieldingAtTheEnd() : NotDelivered("stays above", b.fLower));
        b.upper = b.lower, b.fUpper = b.fLower;
        b.lower = floor + (i == 0 ? std::clamp(PowerLawStep(b.lower, b.fLower), 0.5, 0.999) : 0.5) * (b.lower - floor);
        b.fLower = FeedFlowShortfall(b.lower);
    }
    return b;
}

std::string TEndPressureSearch::NotDelivered(const std::string& how, double shortfall) const
{
    const double flow = equations.Profiles().Flow();
    return "no closed-end pressure delivers the flow of " + FlowText(flow) + ": the feed flow " + how + " " +
           FlowText(flow + shortfall);
}

double TEndPressureSearch::Find() const
{
    const double floor = equations.YieldPressureAtEnd();
    // With a yield stress the least flow the die delivers is that with the
    // closed end's slot just yielding.
    if (floor > 0 && FeedFlowShortfall(floor * (1 + 1e-9)) > 0) throw TNoSteadySolution(NotYieldingAtTheEnd());
    const double guess = FirstGuess(), fGuess = FeedFlowShortfall(guess);
    const TBracket start{guess, fGuess, guess, fGuess};
    const TBracket b = fGuess <= 0 ? RaiseUntilDelivered(start) : LowerUntilShort(start);
    // Near a yield pressure the feed flow grows as a power of the excess over it,
    // so the bracket is judged against that excess.
    auto close = [&](double a, double c) { return std::abs(c - a) <= 1e-3 * tolerance * std::abs(a - floor); };
    std::uintmax_t iterations = 60;
    const auto root = boost::math::tools::toms748_solve([&](double P) { return FeedFlowShortfall(P); }, b.lower, b.upper,
                                                        b.fLower, b.fUpper, close, iterations);
    return (root.first + root.second) / 2;
}

}  // namespace fluvane::model
