#include "engine/SolveManifold.h"

#include <cmath>
#include <numeric>

#include "engine/DieProfile.h"
#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/FluidModel.h"
#include "engine/ManifoldEquations.h"
#include "engine/StepArithmetic.h"

namespace fluvane {

namespace {

using X = TCheckedExtended;

// The formulas over the step's number type (StepArithmetic.h).

// The entrance pressure that drives the even share of flow per unit width
// through the first station's slot with the first guess's slot viscosity:
// P0 = ((ΔQ1 / Δx) · 12 · η_s1 / H³) · Ls1.
template <class Real>
double FirstGuessEntrancePressureOf(const TFlowSolution& s, double dx) {
    const Real H = s.H[1];
    const Real flowPerWidth = s.DelQ[1] / Real(dx);
    const Real viscosityTerm = 12 * Real(s.VISs[1]);
    const Real numerator = flowPerWidth * viscosityTerm;
    const Real gapCubed = (H * H) * H;
    const double t = Stored(numerator / gapCubed);
    return Stored(Real(t) * s.Ls[1]);
}

// Where the straight line through the two bracket sides crosses zero remainder.
template <class Real>
double SecantEntrancePressureOf(double surplusRemainder, double surplusPressure, double deficitRemainder,
                                double deficitPressure) {
    const Real rise = Real(surplusRemainder) - deficitRemainder;
    const Real run = Real(surplusPressure) - deficitPressure;
    const double slope = Stored(rise / run);
    const double intercept = Stored(surplusRemainder - Real(slope) * surplusPressure);
    return Stored(-Real(intercept) / slope);
}

// A plain step of the entrance pressure, up or down by a fraction of the first guess.
template <class Real>
double SteppedEntrancePressureOf(double pressure, double initialEntrancePressure, double stepFraction, bool upward) {
    const Real step = Real(initialEntrancePressure) * stepFraction;
    return Stored(upward ? pressure + step : pressure - step);
}

// Population standard deviation of values[1..count] about mean; the sum of
// squares is kept as a double.
template <class Real>
double StandardDeviationOf(int count, const double* values, double mean) {
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const Real deviation = Real(values[i]) - mean;
        sum = Stored(sum + deviation * deviation);
    }
    return Stored(Sqrt(Real(sum) / count));
}

// The outflows' deviations from the even share, in %, their standard deviation
// and the uniformity 1 − σ / mean.
template <class Real>
void UniformityOf(const TAnalysisParameters& p, TFlowSolution& s) {
    const Real evenShare = Real(p.inletFlowRate) / kSegmentCount;
    for (int i = 1; i <= kSegmentCount; ++i) s.QDiff[i] = Stored((s.DelQ[i] / evenShare - 1) * 100);
    Real sum = 0;
    for (int i = 1; i <= kSegmentCount; ++i) sum = sum + s.DelQ[i];
    const double mean = Stored(sum / kSegmentCount);
    LookAtFlags<Real>();
    s.outflowStdDev = StandardDeviationOf<Real>(kSegmentCount, s.DelQ.data(), mean);
    LookAtFlags<Real>();
    s.uniformity = Stored(1 - Real(s.outflowStdDev) / mean);
    LookAtFlags<Real>();
}

double FirstGuessEntrancePressure(const TFlowSolution& s, double dx) {
    const TFaultReplayScope replay([&] { ReplayFirstGuessEntrancePressure(s, dx); });
    const double P0 = FirstGuessEntrancePressureOf<long double>(s, dx);
    RaiseOnArithmeticFault();
    return P0;
}

double SecantEntrancePressure(const TBracketSide& surplus, const TBracketSide& deficit) {
    const TFaultReplayScope replay([&] {
        ReplaySecantEntrancePressure(surplus.remainder, surplus.pressure, deficit.remainder, deficit.pressure);
    });
    const double pressure = SecantEntrancePressureOf<long double>(surplus.remainder, surplus.pressure,
                                                                  deficit.remainder, deficit.pressure);
    RaiseOnArithmeticFault();
    return pressure;
}

double SteppedEntrancePressure(double pressure, double initialEntrancePressure, double stepFraction, bool upward) {
    const TFaultReplayScope replay([&] {
        ReplaySteppedEntrancePressure(pressure, initialEntrancePressure, stepFraction, upward);
    });
    const double stepped = SteppedEntrancePressureOf<long double>(pressure, initialEntrancePressure, stepFraction, upward);
    RaiseOnArithmeticFault();
    return stepped;
}

// The remainder as a fraction of the inlet flow, for the convergence test.
template <class Real>
Real RemainderRatioOf(double remainder, long double inletFlowRate) {
    return Real(remainder) / inletFlowRate;
}

long double RemainderRatio(double remainder, long double inletFlowRate) {
    const TFaultReplayScope replay([&] { ReplayRemainderRatio(remainder, inletFlowRate); });
    return Checked(RemainderRatioOf<long double>(remainder, inletFlowRate));
}

void ComputeUniformity(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplayUniformity(parameters, s); });
    UniformityOf<long double>(parameters, s);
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

// Once the bracket has closed to one representable pressure (or the two
// remainders are equal), dividing by their difference would end a solvable
// case with an arithmetic error. The sides are compared before anything is
// divided; comparing finite doubles raises no status flag.
double NextBracketedEntrancePressure(const TBracketSide& surplus, const TBracketSide& deficit) {
    if (surplus.pressure == deficit.pressure) return surplus.pressure;
    if (surplus.remainder == deficit.remainder) return std::midpoint(surplus.pressure, deficit.pressure);
    return SecantEntrancePressure(surplus, deficit);
}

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
        s_.P[1] = NextBracketedEntrancePressure(state_.surplusSide, state_.deficitSide);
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
    const double deviation = StandardDeviationOf<long double>(count, values, mean);
    RaiseOnArithmeticFault();
    return deviation;
}

double ReplayFirstGuessEntrancePressure(const TFlowSolution& s, double dx) {
    return FirstGuessEntrancePressureOf<X>(s, dx);
}

double ReplaySecantEntrancePressure(double surplusRemainder, double surplusPressure, double deficitRemainder,
                                    double deficitPressure) {
    return SecantEntrancePressureOf<X>(surplusRemainder, surplusPressure, deficitRemainder, deficitPressure);
}

long double ReplayRemainderRatio(double remainder, long double inletFlowRate) {
    return ValueOf(RemainderRatioOf<X>(remainder, inletFlowRate));
}

double ReplaySteppedEntrancePressure(double pressure, double initialEntrancePressure, double stepFraction,
                                     bool upward) {
    return SteppedEntrancePressureOf<X>(pressure, initialEntrancePressure, stepFraction, upward);
}

TFlowSolution ReplayUniformity(const TAnalysisParameters& parameters, TFlowSolution s) {
    UniformityOf<X>(parameters, s);
    return s;
}

double ReplayStandardDeviation(int count, const double* values, double mean) {
    return StandardDeviationOf<X>(count, values, mean);
}

}  // namespace fluvane
