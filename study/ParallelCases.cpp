#include "ParallelCases.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "FlowSolution.h"

namespace fluvane {

int WorkerCount(int requested, std::size_t count) {
    std::size_t workers = requested > 0 ? static_cast<std::size_t>(requested) : std::thread::hardware_concurrency();
    workers = std::min(workers, count);
    return static_cast<int>(std::max<std::size_t>(workers, 1));
}

void ForEachIndexInParallel(std::size_t count, int threads, const std::stop_token& stop,
                            const std::function<void(std::size_t, int)>& work) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr firstError;
    std::mutex errorMutex;
    auto worker = [&](int number) {
        try {
            for (std::size_t index = next++; index < count && !stop.stop_requested(); index = next++) {
                work(index, number);
            }
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!firstError) firstError = std::current_exception();
            next = count;  // the others finish their case and stop
        }
    };

    const int workers = WorkerCount(threads, count);
    std::vector<std::thread> helpers;
    for (int number = 1; number < workers; ++number) helpers.emplace_back(worker, number);
    worker(0);  // the calling thread is worker 0
    for (std::thread& helper : helpers) helper.join();
    if (firstError) std::rethrow_exception(firstError);
}

std::vector<TCaseFigures> SolveCases(std::size_t count,
                                     const std::function<TAnalysisParameters(std::size_t)>& caseAt,
                                     const TStudyOptions& options) {
    std::vector<TCaseFigures> figures(count);
    // A solution is large (fourteen arrays); one per worker, on the heap.
    const int workers = WorkerCount(options.threads, count);
    std::vector<std::unique_ptr<TFlowSolution>> workspaces;
    for (int k = 0; k < workers; ++k) workspaces.push_back(std::make_unique<TFlowSolution>());

    std::mutex progressMutex;
    std::size_t done = 0;
    ForEachIndexInParallel(count, workers, options.stop, [&](std::size_t index, int worker) {
        figures[index] = SolveCase(caseAt(index), *workspaces[worker]);
        if (!options.progress) return;
        const std::lock_guard lock(progressMutex);
        options.progress(++done, count);
    });
    return figures;
}

}  // namespace fluvane
