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
        const double q = equations.SlotFlow(y[kP], s);
        dyds[kQ] = q;
        dyds[kP] = equations.PressureGradient(y[kQ], q, s);
        if constexpr (N == 4) {
            dyds[kD] = (q - meanOutflow) * (q - meanOutflow);
            dyds[kJ] = equations.Profiles().Area(s) / y[kQ];
        }
    }
};

constexpr int kMaxSteps = 200000;

// Steps from s to each landing in turn, ending exactly on it; onStep sees every
// accepted step, onLanding every landing. A step shortened to land does not
// shorten the next one.
template <std::size_t N, class TOnStep, class TOnLanding>
void Integrate(const TCavitySystem<N>& system, std::array<double, N> y, double s, const std::vector<double>& landings,
               double tolerance, TOnStep onStep, TOnLanding onLanding)
{
    auto stepper = odeint::make_controlled(0.0, tolerance, odeint::runge_kutta_dopri5<std::array<double, N>>());
    double dt = s > 0 ? s : landings.back() * 1e-6;
    int steps = 0;
    for (std::size_t i = 0; i < landings.size(); ++i) {
        while (s < landings[i]) {
            if (++steps > kMaxSteps) throw TNoSteadySolution("the cavity equations cannot be integrated to the tolerance");
            const double remaining = landings[i] - s;
            const bool lands = dt >= remaining;
            const double natural = dt;
            double trial = lands ? remaining : dt;
            if (stepper.try_step(system, y, s, trial) != odeint::success) {
                dt = trial;
                continue;
            }
            if (lands) s = landings[i];  // exactly, whatever the rounding of s + trial
            dt = lands ? std::max(natural, trial) : trial;
            if (!(std::isfinite(y[kQ]) && std::isfinite(y[kP])))
                throw TNoSteadySolution("the cavity equations have no finite solution for this case");
            if (y[kP] < 0) throw TBackflow{s, y[kP]};
            onStep(s, y);
        }
        onLanding(i, y);
    }
}

}  // namespace

TCavityIntegrator::TCavityIntegrator(const TCavityEquations& equations, double meanOutflow, double tolerance)
    : equations_(equations), meanOutflow_(meanOutflow), tolerance_(tolerance)
{
}

double TCavityIntegrator::FeedFlow(const TEndStart& start) const
{
    double feedFlow = 0;
    Integrate(TCavitySystem<2>{equations_, meanOutflow_}, std::array<double, 2>{start.Q, start.P}, start.s0,
              {equations_.Profiles().Length()}, tolerance_, [](double, const auto&) {},
              [&](std::size_t, const auto& y) { feedFlow = y[kQ]; });
    return feedFlow;
}

TCavityRun TCavityIntegrator::Run(const TEndStart& start, const std::vector<double>& landings) const
{
    TCavityRun run;
    run.start = start;
    const TCavityState y0{start.Q, start.P, start.deviation, 0};
    run.steps.push_back({start.s0, y0});
    Integrate(TCavitySystem<4>{equations_, meanOutflow_}, y0, start.s0, landings, tolerance_,
              [&](double s, const TCavityState& y) { run.steps.push_back({s, y}); },
              [&](std::size_t, const TCavityState& y) { run.landings.push_back(y); });
    return run;
}

TCavityState TCavityIntegrator::StateAt(const TStepPoint& from, double s) const
{
    TCavityState at = from.y;
    if (s <= from.s) return at;
    Integrate(TCavitySystem<4>{equations_, meanOutflow_}, from.y, from.s, {s}, tolerance_,
              [](double, const auto&) {}, [&](std::size_t, const TCavityState& y) { at = y; });
    return at;
}

}  // namespace fluvane::model
