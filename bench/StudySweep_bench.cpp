// A sweep of 2,000 cases near the default case (gamma=0.05:0.15:40,
// Lend=2.3:2.7:50) on 1 and 2 threads; items per second are cases per second.
#include <benchmark/benchmark.h>

#include "run/DefaultCase.h"
#include "study/SweepGrid.h"

namespace {

using namespace fluvane;

TSweepGrid GridNearDefaults() {
    TSweepGrid grid;
    grid.base = DefaultCase();
    grid.axes = {ParseSweepAxis("gamma=0.05:0.15:40"), ParseSweepAxis("Lend=2.3:2.7:50")};
    return grid;
}

void BM_SweepNearDefaults(benchmark::State& state) {
    const TSweepGrid grid = GridNearDefaults();
    TStudyOptions options;
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<TCaseFigures> figures = RunSweep(grid, options);
        benchmark::DoNotOptimize(figures.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.CaseCount()));
}
BENCHMARK(BM_SweepNearDefaults)->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
