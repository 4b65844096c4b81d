/*
 * Shares the indices of independent cases among worker threads. ForEachWorkerInParallel hands out
 * indices from one atomic counter, starts helper threads, and lets the calling thread work too. It
 * keeps the first exception and rethrows it once every thread has joined. ForEachIndexInParallel
 * and SolveCases are built on it, and SolveCases stores each result at its own index under a
 * mutex.
 */
#include "study/ParallelCases.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include "study/CasePairs.h"

namespace fluvane {

int WorkerCount(int requested, std::size_t count) {
    // hardware_concurrency can return 0, and count can be 0; the max below then still gives one
    // worker.
    std::size_t workers = requested > 0 ? static_cast<std::size_t>(requested) : std::thread::hardware_concurrency();
    workers = std::min(workers, count);
    return static_cast<int>(std::max<std::size_t>(workers, 1));
}

void ForEachWorkerInParallel(
    std::size_t count, int threads, const std::stop_token& stop,
    const std::function<void(const std::function<std::optional<std::size_t>()>& nextIndex)>& work,
    const std::function<void(int started, int wanted, const std::string& reason)>& workersShort) {
    std::atomic<std::size_t> next{0};
    // Stop is tested before an index is taken. The counter may run past count as workers keep
    // asking, but the atomic increment hands each index below count to exactly one caller.
    const std::function<std::optional<std::size_t>()> nextIndex = [&]() -> std::optional<std::size_t> {
        if (stop.stop_requested()) return std::nullopt;
        const std::size_t index = next++;
        if (index >= count) return std::nullopt;
        return index;
    };
    std::exception_ptr firstError;
    std::mutex errorMutex;
    auto worker = [&] {
        try {
            work(nextIndex);
        } catch (...) {
            const std::lock_guard lock(errorMutex);
            if (!firstError) firstError = std::current_exception();
            // With next at count every later call returns nothing, so the other workers end after
            // the case they hold; only the first exception is kept.
            next = count;  // the others finish their cases and stop
        }
    };

    const int workers = WorkerCount(threads, count);
    std::vector<std::thread> helpers;
    // If a thread will not start, or reserve fails, the helpers already running and the calling
    // thread still share every index; only parallelism is lost.
    try {
        helpers.reserve(static_cast<std::size_t>(workers - 1));
        for (int k = 1; k < workers; ++k) helpers.emplace_back(worker);
    } catch (const std::system_error& failure) {
        if (workersShort) workersShort(static_cast<int>(helpers.size()) + 1, workers, failure.code().message());
    } catch (const std::bad_alloc&) {
        if (workersShort) workersShort(static_cast<int>(helpers.size()) + 1, workers, "out of memory");
    }
    // Helpers are started first; the calling thread's own exception is caught inside worker too,
    // so the joins below are always reached.
    worker();  // the calling thread works too rather than wait
    for (std::thread& helper : helpers) helper.join();
    // Rethrown only after every join, so no thread still uses the locals shared by reference.
    if (firstError) std::rethrow_exception(firstError);
}

void ForEachIndexInParallel(std::size_t count, const TStudyOptions& options,
                            const std::function<void(std::size_t)>& work) {
    ForEachWorkerInParallel(
        count, options.threads, options.stop,
        [&](const auto& nextIndex) {
            while (const std::optional<std::size_t> index = nextIndex()) work(*index);
        },
        options.workersShort);
}


// Each worker solves its cases two at a time. A case that ends once stop has
// been requested is not kept: the count stays where the request found it.
std::vector<TCaseFigures> SolveCases(std::size_t count,
                                     const std::function<TAnalysisParameters(std::size_t)>& caseAt,
                                     const TStudyOptions& options) {
    std::vector<TCaseFigures> figures(count);
    std::mutex doneMutex;
    std::size_t done = 0;
    ForEachWorkerInParallel(
        count, options.threads, options.stop,
        [&](const auto& nextIndex) {
            SolveCasesTwoAtATime(options.stop, nextIndex, caseAt, [&](std::size_t index, TCaseFigures caseFigures) {
                // The same locked stop test, store and progress call as in the general sweep, so
                // figures stay in index order and progress calls never overlap.
                const std::lock_guard lock(doneMutex);
                if (options.stop.stop_requested()) return;
                figures[index] = std::move(caseFigures);
                if (options.progress) options.progress(++done, count);
            });
        },
        options.workersShort);
    return figures;
}

}  // namespace fluvane
