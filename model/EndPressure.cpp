#include "model/EndPressure.h"

#include "model/ModelErrors.h"

#include <boost/math/tools/roots.hpp>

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

double TEndPressureSearch::Find() const
{
    const double floor = equations.YieldPressureAtEnd();
    // With a yield stress the least flow the die delivers is that with the
    // closed end's slot just yielding.
    if (floor > 0 && FeedFlowShortfall(floor * (1 + 1e-9)) > 0) throw TNoSteadySolution(NotYieldingAtTheEnd());
    double lower = FirstGuess(), upper = lower;
    double fLower = FeedFlowShortfall(lower), fUpper = fLower;
    // Where the cavity's inertia dominates near the closed end the feed flow
    // levels off as the closed-end pressure grows: once its last rise would need
    // a thousand more doublings to close the shortfall, it never will.
    for (int i = 0; fUpper <= 0; ++i) {
        if (i == kMaxBracketSteps || !std::isfinite(upper) || (i > 2 && -fUpper > 1e3 * (fUpper - fLower)))
            throw TNoSteadySolution("no closed-end pressure delivers the flow of " + FlowText(equations.Profiles().Flow()) +
                                    ": the feed flow levels off at " + FlowText(equations.Profiles().Flow() + fUpper) +
                                    " as the closed-end pressure grows (the cavity's inertia)");
        lower = upper, fLower = fUpper;
        upper = floor + 2 * (upper - floor);
        fUpper = FeedFlowShortfall(upper);
    }
    for (int i = 0; fLower > 0; ++i) {
        if (i == kMaxBracketSteps || lower - floor <= 1e-9 * floor)
            throw TNoSteadySolution(floor > 0 ? NotYieldingAtTheEnd()
                                              : "no closed-end pressure delivers the flow of "
                                                    + FlowText(equations.Profiles().Flow()));
        upper = lower, fUpper = fLower;
        lower = floor + (lower - floor) / 2;
        fLower = FeedFlowShortfall(lower);
    }
    // Near a yield pressure the feed flow grows as a power of the excess over it,
    // so the bracket is judged against that excess.
    auto close = [&](double a, double b) { return std::abs(b - a) <= 1e-3 * tolerance * std::abs(a - floor); };
    std::uintmax_t iterations = 60;
    const auto root = boost::math::tools::toms748_solve([&](double P) { return FeedFlowShortfall(P); }, lower, upper,
                                                        fLower, fUpper, close, iterations);
    return (root.first + root.second) / 2;
}

}  // namespace fluvane::model
