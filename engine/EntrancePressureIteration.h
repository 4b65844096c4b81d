#pragma once
// The whole analysis of one case: shooting on the entrance pressure until the
// closed far end carries no flow, then the uniformity of the slot outflow.

#include <array>

#include "AnalysisParameters.h"
#include "FlowSolution.h"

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

// Fills the solution. When the iteration gives up, the uniformity figures still
// describe the outflows of the last sweep (or, where those give 0/0, keep their
// earlier values), and the caller is told.
SolveOutcome SolveManifold(const TAnalysisParameters& parameters, TFlowSolution& solution,
                           TIterationHistory* history = nullptr);

// Population standard deviation of values[1..count] about mean (values is 1-based).
double StandardDeviation(int count, const double* values, double mean);

}  // namespace fluvane
