#pragma once
// One worker's cases, solved two at a time: the sweeps of the two are taken
// together (SweepStationsOfTwo), which keeps the processor busy while each
// waits for its own results. Every case's figures are those SolveCase gives it
// in a fresh solution.

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"

namespace fluvane {

// Solves caseAt(index) for every index that nextIndex gives, until it gives
// none; done receives each case's figures as the case ends, in any order. Once
// stop is requested, the cases under way are left unfinished.
void SolveCasesTwoAtATime(const std::stop_token& stop, const std::function<std::optional<std::size_t>()>& nextIndex,
                          const std::function<TAnalysisParameters(std::size_t)>& caseAt,
                          const std::function<void(std::size_t index, TCaseFigures figures)>& done);

}  // namespace fluvane
