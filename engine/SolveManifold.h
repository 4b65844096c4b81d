#pragma once
// The whole analysis of one case: shooting on the entrance pressure until the
// closed far end carries no flow, then the uniformity of the slot outflow.

#include <array>
#include <optional>

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"
#include "engine/FluidModel.h"
#include "engine/ManifoldEquations.h"

namespace fluvane {

inline constexpr const char* kNotConvergedMessage = "Sorry, this case does not converge.";

constexpr int kTriesPerLevel = 10;
constexpr int kGiveUpLevel = 5;
constexpr int kMaxSweeps = kTriesPerLevel * (kGiveUpLevel - 1);
constexpr long double kConvergenceTolerance = 1e-5L;

enum class SolveOutcome { Converged, NotConverged };

// What each sweep started from and left over at the far end, for inspection.
struct TIterationHistory {
    double initialEntrancePressure = 0;
    int sweepCount = 0;
    std::array<double, kMaxSweeps> entrancePressure{};
    std::array<double, kMaxSweeps> remainder{};  // Q[51] of the sweep
};

// The latest sweep on one side of zero remainder, and the entrance pressure it
// started from. The starting remainders carry the wrong sign for their side, so
// a bracket is recognised only once both sides hold real sweeps.
struct TBracketSide {
    double remainder;
    double pressure;
};

struct TIterationState {
    double stepFraction = 0.1;
    int stepLevel = 1;
    int tryCount = 1;
    TBracketSide surplusSide{-1.0, 0};
    TBracketSide deficitSide{+1.0, 0};

    // After every tenth sweep the step shrinks tenfold and the bracket starts anew.
    void CountSweep() {
        if (++tryCount <= kTriesPerLevel) return;
        ++stepLevel;
        tryCount = 1;
        surplusSide.remainder = -1.0;
        deficitSide.remainder = +1.0;
        stepFraction = stepLevel == 2 ? 0.01 : stepLevel == 3 ? 0.001 : 0.0001;
    }
    bool GaveUp() const { return stepLevel >= kGiveUpLevel; }
    bool Bracketed() const {
        return static_cast<long double>(surplusSide.remainder) * deficitSide.remainder < 0;
    }
};

// A solve taken one sweep at a time, so that two solves can share the
// processor sweep by sweep (SweepStationsOfTwo). The constructor builds the die
// profile and the first guess; each iteration sweeps the stations, updates the
// shear rates and viscosities, and sets the next entrance pressure or ends the
// solve. Its errors are those SolveManifold throws, at the same points.
class TManifoldSolve {
public:
    TManifoldSolve(const TAnalysisParameters& parameters, TFlowSolution& solution, TIterationHistory* history);

    bool Finished() const { return outcome_.has_value(); }
    SolveOutcome Outcome() const { return *outcome_; }

    void Iterate() {
        SweepStations();
        FinishIteration();
    }
    void SweepStations();
    // The rest of an iteration, after its sweep (done here or by SweepStationsOfTwo).
    void FinishIteration();

    TFlowSolution& Solution() { return s_; }
    const TSweepConstants& SweepConstants() const { return *sweepConstants_; }

private:
    const TAnalysisParameters& parameters_;
    TFlowSolution& s_;
    TIterationHistory* history_;
    double initialEntrancePressure_ = 0;
    TIterationState state_;
    std::optional<TSweepConstants> sweepConstants_;
    std::optional<TFluidConstants> fluidConstants_;
    std::optional<SolveOutcome> outcome_;
};

// Fills the solution. When the iteration gives up, the uniformity figures still
// describe the outflows of the last sweep (or, where those give 0/0, keep their
// earlier values), and the caller is told.
SolveOutcome SolveManifold(const TAnalysisParameters& parameters, TFlowSolution& solution,
                           TIterationHistory* history = nullptr);

// The entrance pressure after a bracketed sweep: where the straight line
// through the two sides crosses zero remainder (the false-position step). When
// the sides have the same pressure, or the same remainder, that line is
// undefined: the common pressure, or the midpoint of the two pressures. Other
// arithmetic faults of the step raise their errors.
double NextBracketedEntrancePressure(const TBracketSide& surplus, const TBracketSide& deficit);

// Population standard deviation of values[1..count] about mean (values is 1-based).
double StandardDeviation(int count, const double* values, double mean);

}  // namespace fluvane
