#pragma once
// Runs independent cases on several threads. Each worker has a solution of its
// own; the floating-point status flags belong to the thread, so a fault in one
// worker's case is never seen by another's.

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"

namespace fluvane {

struct TStudyOptions {
    int threads = 0;  // 0: one per core
    // Cases done and the total; called from the workers, one call at a time,
    // with a growing count.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Once stop is requested, no further case starts or is kept; those not run
    // (or not finished) stay NotRun.
    std::stop_token stop;
    // Called once, from the calling thread, when the system would not start
    // every worker asked for (a process or memory limit): the workers that did
    // start, at least the calling thread itself, share the cases, and this
    // hears how many of how many and the system's reason.
    std::function<void(int started, int wanted, const std::string& reason)> workersShort;
};

// The number of workers for count tasks: the requested count, or one per core
// for 0, never more than the tasks and never less than one.
int WorkerCount(int requested, std::size_t count);

// Calls work(nextIndex) once on each of WorkerCount workers, each on a thread
// of its own. nextIndex hands out every index below count once, across the
// workers, and then nothing; nothing either once stop is requested, or once
// work has thrown on any worker. That exception is rethrown here after every
// worker has ended. A worker thread the system will not start is done
// without; workersShort (if any) hears of it.
void ForEachWorkerInParallel(
    std::size_t count, int threads, const std::stop_token& stop,
    const std::function<void(const std::function<std::optional<std::size_t>()>& nextIndex)>& work,
    const std::function<void(int started, int wanted, const std::string& reason)>& workersShort = {});

// Calls work(index) once for every index below count, spread over the workers
// (options: threads, stop, workersShort). Stops handing out indices once stop
// is requested. An exception from work is rethrown here after every worker
// has ended.
void ForEachIndexInParallel(std::size_t count, const TStudyOptions& options,
                            const std::function<void(std::size_t index)>& work);

// Solves caseAt(0) … caseAt(count − 1), each worker two cases at a time
// (CasePairs.h); figures in index order, whatever the number of threads, each
// those SolveCase gives in a fresh solution. caseAt is called from the workers.
std::vector<TCaseFigures> SolveCases(std::size_t count,
                                     const std::function<TAnalysisParameters(std::size_t)>& caseAt,
                                     const TStudyOptions& options);

}  // namespace fluvane
