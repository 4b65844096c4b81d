#include "model/CavityIntegration.h"

#include "model/ModelErrors.h"

#include <boost/numeric/odeint.hpp>

#include <algorithm>
#include <cmath>

namespace fluvane::model {

namespace {

namespace odeint = boost::numeric::odeint;

// dQ/ds = q, dP/ds = τc·Pe/A − 0.1·(αρ/A²)·2Q·q, and with four components
// dD/ds = (q − q̄)², dJ/ds = A/Q.
template <std::size_t N>
struct TCavitySystem {
    const TCavityEquations& equations;
    double meanOutflow;

    void operator()(const std::array<double, N>& y, std::array<double, N>& dyds, double s) const
    {
        const TSection at = equations.Section(s);
        const double q = equations.SlotFlow(y[kP], at);
        dyds[kQ] = q;
        dyds[kP] = equations.PressureGradient(y[kQ], q, at);
        if constexpr (N == 4) {
            dyds[kD] = (q - meanOutflow) * (q - meanOutflow);
            dyds[kJ] = at.A / y[kQ];
        }
    }
};

// Odeint's error test with an absolute floor per component: Q, P and the
// integrals D and J differ in scale, and D, the integral of a square that is
// nearly 0 for a nearly uniform outflow, needs a floor of its own.
template <std::size_t N>
struct TComponentErrorChecker {
    using value_type = double;
    using algebra_type = odeint::array_algebra;
    using operations_type = odeint::default_operations;

    std::array<double, N> absolute;
    double relative;

    template <class TState, class TDeriv, class TErr, class TTime>
    double error(algebra_type&, const TState& y, const TDeriv& dyds, TErr& yErr, TTime dt) const
    {
        double largest = 0;
        for (std::size_t i = 0; i < N; ++i) {
            const double scale = absolute[i] + relative * (std::abs(y[i]) + std::abs(dt) * std::abs(dyds[i]));
            largest = std::max(largest, std::abs(yErr[i]) / scale);
        }
        return largest;
    }
};

template <std::size_t N>
using TStepper = odeint::controlled_runge_kutta<odeint::runge_kutta_dopri5<std::array<double, N>>,
                                                TComponentErrorChecker<N>>;

constexpr int kMaxSteps = 200000;

// Steps from s to each stop in turn, ending exactly on it; onStep sees every
// accepted step, onStop every stop. A step shortened to stop does not shorten
// the next one.
template <std::size_t N, class TOnStep, class TOnStop>
void Integrate(const TCavitySystem<N>& system, const TComponentErrorChecker<N>& checker, std::array<double, N> y,
               double s, const std::vector<double>& stops, TOnStep onStep, TOnStop onStop)
{
    TStepper<N> stepper(checker);
    std::array<double, N> dyds;  // at s: Dormand–Prince's last stage is the next step's first
    system(y, dyds, s);
    double dt = s > 0 ? s : stops.back() * 1e-6;
    int steps = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        while (s < stops[i]) {
            if (++steps > kMaxSteps) throw TNoSteadySolution("the cavity equations cannot be integrated to the tolerance");
            const double remaining = stops[i] - s;
            const bool lands = dt >= remaining;
            const double natural = dt;
            double trial = lands ? remaining : dt;
            if (stepper.try_step(system, y, dyds, s, trial) != odeint::success) {
                dt = trial;
                continue;
            }
            if (lands) s = stops[i];  // exactly, whatever the rounding of s + trial
            dt = lands ? std::max(natural, trial) : trial;
            if (!(std::isfinite(y[kQ]) && std::isfinite(y[kP])))
                throw TNoSteadySolution("the cavity equations have no finite solution for this case");
            if (y[kP] < 0) throw TBackflow{s, y[kP]};
            onStep(s, y);
        }
        onStop(i, y);
    }
}

// The requested distances merged with the profiles' knots beyond from (a step
// across a kink of a table would misjudge its own error); isLanding tells which
// stops were requested.
struct TStops {
    std::vector<double> s;
    std::vector<bool> isLanding;
};

TStops StopsWithKnots(const TDieProfiles& profiles, double from, const std::vector<double>& landings)
{
    std::vector<std::pair<double, bool>> merged;
    for (double s : landings) merged.emplace_back(s, true);
    for (double s : profiles.KnotDistances())
        if (s > from && s < landings.back()) merged.emplace_back(s, false);
    std::stable_sort(merged.begin(), merged.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    TStops stops;
    for (const auto& [s, landing] : merged) {
        if (!stops.s.empty() && stops.s.back() == s) {
            if (landing) stops.isLanding.back() = true;
            continue;
        }
        stops.s.push_back(s);
        stops.isLanding.push_back(landing);
    }
    return stops;
}

// Floors far below what the tolerance asks of each: Q against the flow, D against
// q̄²·L (the spread of an outflow as uneven as the tolerance), J against the
// cavity's mean residence time.
TComponentErrorChecker<4> CheckerOf(const TDieProfiles& p, double meanOutflow, double tolerance)
{
    const double tt = tolerance * tolerance;
    return {{tt * p.Flow(), 0, tt * meanOutflow * meanOutflow * p.Length(), tolerance * p.CavityVolume() / p.Flow()},
            tolerance};
}

}  // namespace

TCavityIntegrator::TCavityIntegrator(const TCavityEquations& equations, double meanOutflow, double tolerance)
    : equations_(equations), meanOutflow_(meanOutflow), tolerance_(tolerance)
{
}

double TCavityIntegrator::FeedFlow(const TEndStart& start) const
{
    const TComponentErrorChecker<4> full = CheckerOf(equations_.Profiles(), meanOutflow_, tolerance_);
    const TComponentErrorChecker<2> checker{{full.absolute[kQ], full.absolute[kP]}, tolerance_};
    const std::vector<double> stops = StopsWithKnots(equations_.Profiles(), start.s0, {equations_.Profiles().Length()}).s;
    double feedFlow = 0;
    Integrate(TCavitySystem<2>{equations_, meanOutflow_}, checker, std::array<double, 2>{start.Q, start.P}, start.s0,
              stops, [](double, const auto&) {}, [&](std::size_t, const auto& y) { feedFlow = y[kQ]; });
    return feedFlow;
}

TCavityRun TCavityIntegrator::Run(const TEndStart& start, const std::vector<double>& landings) const
{
    TCavityRun run;
    run.start = start;
    const TCavityState y0{start.Q, start.P, start.deviation, 0};
    run.steps.push_back({start.s0, y0});
    const TStops stops = StopsWithKnots(equations_.Profiles(), start.s0, landings);
    Integrate(TCavitySystem<4>{equations_, meanOutflow_}, CheckerOf(equations_.Profiles(), meanOutflow_, tolerance_), y0, start.s0, stops.s,
              [&](double s, const TCavityState& y) { run.steps.push_back({s, y}); },
              [&](std::size_t i, const TCavityState& y) {
                  if (stops.isLanding[i]) run.landings.push_back(y);
              });
    return run;
}

TCavityState TCavityIntegrator::StateAt(const TStepPoint& from, double s) const
{
    TCavityState at = from.y;
    if (s <= from.s) return at;
    Integrate(TCavitySystem<4>{equations_, meanOutflow_}, CheckerOf(equations_.Profiles(), meanOutflow_, tolerance_), from.y, from.s,
              StopsWithKnots(equations_.Profiles(), from.s, {s}).s, [](double, const auto&) {},
              [&](std::size_t, const TCavityState& y) { at = y; });
    return at;
}

}  // namespace fluvane::model
