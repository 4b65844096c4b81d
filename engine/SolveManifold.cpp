#include "engine/SolveManifold.h"

#include <cmath>

#include "engine/DieProfile.h"
#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/FluidModel.h"
#include "engine/ManifoldEquations.h"

namespace fluvane {

namespace {

// The entrance pressure that drives the even share of flow per unit width
// through the first station's slot with the first guess's slot viscosity.
double FirstGuessEntrancePressure(const TFlowSolution& s, double dx) {
    const TFaultReplayScope replay([&] { ReplayFirstGuessEntrancePressure(s, dx); });
    const long double H = s.H[1];
    const double t = ((s.DelQ[1] / static_cast<long double>(dx)) * (12 * static_cast<long double>(s.VISs[1]))) / (H * H * H);
    const double P0 = static_cast<long double>(t) * s.Ls[1];
    RaiseOnArithmeticFault();
    return P0;
}

// Where the straight line through the two bracket sides crosses zero remainder.
double SecantEntrancePressure(const TBracketSide& surplus, const TBracketSide& deficit) {
    const TFaultReplayScope replay([&] {
        ReplaySecantEntrancePressure(surplus.remainder, surplus.pressure, deficit.remainder, deficit.pressure);
    });
    const double slope = (static_cast<long double>(surplus.remainder) - deficit.remainder) /
                         (static_cast<long double>(surplus.pressure) - deficit.pressure);
    const double intercept = surplus.remainder - static_cast<long double>(slope) * surplus.pressure;
    const double pressure = -static_cast<long double>(intercept) / slope;
    RaiseOnArithmeticFault();
    return pressure;
}

// A plain step of the entrance pressure, up or down by a fraction of the first guess.
double SteppedEntrancePressure(double pressure, double initialEntrancePressure, double stepFraction, bool upward) {
    const TFaultReplayScope replay([&] {
        ReplaySteppedEntrancePressure(pressure, initialEntrancePressure, stepFraction, upward);
    });
    const long double step = static_cast<long double>(initialEntrancePressure) * stepFraction;
    const double stepped = upward ? pressure + step : pressure - step;
    RaiseOnArithmeticFault();
    return stepped;
}

// The remainder as a fraction of the inlet flow, for the convergence test.
long double RemainderRatio(double remainder, long double inletFlowRate) {
    const TFaultReplayScope replay([&] { ReplayRemainderRatio(remainder, inletFlowRate); });
    return Checked(remainder / inletFlowRate);
}

void ComputeUniformity(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplayUniformity(parameters, s); });
    const long double evenShare = static_cast<long double>(parameters.inletFlowRate) / kSegmentCount;
    for (int i = 1; i <= kSegmentCount; ++i) s.QDiff[i] = (s.DelQ[i] / evenShare - 1) * 100;
    long double sum = 0;
    for (int i = 1; i <= kSegmentCount; ++i) sum = sum + s.DelQ[i];
    const double mean = sum / kSegmentCount;
    RaiseOnArithmeticFault();
    s.outflowStdDev = StandardDeviation(kSegmentCount, s.DelQ.data(), mean);
    s.uniformity = 1 - static_cast<long double>(s.outflowStdDev) / mean;
    RaiseOnArithmeticFault();
}

// A solve that gave up reports the uniformity of its last sweep when it can be
// computed. Without any flow it is 0/0; the figures then keep what they held
// before the solve, as a solve that gave up leaves them, and the solve still
// ends as one that gave up rather than with an arithmetic error.
void ComputeUniformityIfDefined(const TAnalysisParameters& parameters, TFlowSolution& s) {
    TFlowSolution scratch = s;
    try {
        ComputeUniformity(parameters, scratch);
    } catch (const EMathError&) {
        ClearArithmeticFaults();
        return;
    }
    s.QDiff = scratch.QDiff;
    s.outflowStdDev = scratch.outflowStdDev;
    s.uniformity = scratch.uniformity;
}

void RecordSweep(TIterationHistory* history, double entrancePressure, double remainder) {
    if (history == nullptr || history->sweepCount >= kMaxSweeps) return;
    history->entrancePressure[history->sweepCount] = entrancePressure;
    history->remainder[history->sweepCount] = remainder;
    ++history->sweepCount;
}

}  // namespace

// The sweeps' constants are formed right after the first guess: where the first
// sweep forms them, before any of its own arithmetic.
TManifoldSolve::TManifoldSolve(const TAnalysisParameters& parameters, TFlowSolution& solution,
                               TIterationHistory* history)
    : parameters_(parameters), s_(solution), history_(history) {
    ClearArithmeticFaults();
    BuildDieProfile(parameters, s_);
    const double dx = SegmentLength(parameters);
    InitialShearAndViscosityOfSolve(parameters, s_);

    initialEntrancePressure_ = FirstGuessEntrancePressure(s_, dx);
    s_.P[1] = initialEntrancePressure_;
    if (history_ != nullptr) *history_ = TIterationHistory{initialEntrancePressure_};
    sweepConstants_.emplace(FormSweepConstants(parameters));
}

void TManifoldSolve::SweepStations() { fluvane::SweepStations(parameters_, *sweepConstants_, s_); }

void TManifoldSolve::FinishIteration() {
    UpdateShearAndViscosity(parameters_, s_, fluidConstants_);
    const double R = s_.Q[kSegmentCount + 1];
    const double entrancePressure = s_.P[1];
    RecordSweep(history_, entrancePressure, R);

    state_.CountSweep();
    if (state_.GaveUp()) {
        // The rows of the result describe this last sweep; so do its uniformity figures.
        FinishSlotViscosities(fluidConstants_->viscosity, s_);
        ComputeUniformityIfDefined(parameters_, s_);
        outcome_ = SolveOutcome::NotConverged;
        return;
    }

    if (R > 0) state_.surplusSide = {R, entrancePressure};
    else state_.deficitSide = {R, entrancePressure};

    if (state_.Bracketed()) {
        s_.P[1] = SecantEntrancePressure(state_.surplusSide, state_.deficitSide);
        const long double Qin = parameters_.inletFlowRate;
        if (std::fabs(RemainderRatio(R, Qin)) < kConvergenceTolerance) {
            FinishSlotViscosities(fluidConstants_->viscosity, s_);
            ComputeUniformity(parameters_, s_);
            outcome_ = SolveOutcome::Converged;
        }
    } else {
        s_.P[1] = SteppedEntrancePressure(s_.P[1], initialEntrancePressure_, state_.stepFraction, R > 0);
    }
}

SolveOutcome SolveManifold(const TAnalysisParameters& parameters, TFlowSolution& s, TIterationHistory* history) {
    TManifoldSolve solve(parameters, s, history);
    while (!solve.Finished()) solve.Iterate();
    return solve.Outcome();
}

double StandardDeviation(int count, const double* values, double mean) {
    const TFaultReplayScope replay([&] { ReplayStandardDeviation(count, values, mean); });
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const long double deviation = static_cast<long double>(values[i]) - mean;
        sum = sum + deviation * deviation;
    }
    const double deviation = std::sqrt(sum / static_cast<long double>(count));
    RaiseOnArithmeticFault();
    return deviation;
}

}  // namespace fluvane
