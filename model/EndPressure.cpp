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
    const auto bracket = boost::math::tools::toms748_solve(shortfall, yieldPressure + step / 2, yieldPressure + step,
                                                           boost::math::tools::eps_tolerance<double>(30), iterations);
    return (bracket.first + bracket.second) / 2;
}

double TEndPressureSearch::Find() const
{
    const double floor = equations.YieldPressureAtEnd();
    double lower = FirstGuess(), upper = lower;
    double fLower = FeedFlowShortfall(lower), fUpper = fLower;
    for (int i = 0; fUpper <= 0; ++i) {
        if (i == kMaxBracketSteps || !std::isfinite(upper))
            throw TNoSteadySolution("no closed-end pressure delivers the flow of " + FlowText(equations.Profiles().Flow()));
        lower = upper, fLower = fUpper;
        upper = floor + 2 * (upper - floor);
        fUpper = FeedFlowShortfall(upper);
    }
    for (int i = 0; fLower > 0; ++i) {
        if (i == kMaxBracketSteps)
            throw TNoSteadySolution(floor > 0 ? "the slot does not yield at the closed end: no flow reaches it at "
                                                    "the flow of " + FlowText(equations.Profiles().Flow())
                                              : "no closed-end pressure delivers the flow of "
                                                    + FlowText(equations.Profiles().Flow()));
        upper = lower, fUpper = fLower;
        lower = floor + (lower - floor) / 2;
        fLower = FeedFlowShortfall(lower);
    }
    auto close = [&](double a, double b) { return std::abs(b - a) <= 1e-3 * tolerance * std::abs(a); };
    std::uintmax_t iterations = 60;
    const auto root = boost::math::tools::toms748_solve([&](double P) { return FeedFlowShortfall(P); }, lower, upper,
                                                        fLower, fUpper, close, iterations);
    return (root.first + root.second) / 2;
}

}  // namespace fluvane::model
