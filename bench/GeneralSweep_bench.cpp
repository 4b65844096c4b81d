// The classic sweep of 2,000 cases near the default case (gamma=0.05:0.15:40,
// Lend=2.3:2.7:50) and the same 2,000 cases by the general solve at relative
// tolerance 1e-6, side by side on 1 and 2 threads; items per second are cases
// per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/GeneralBenchCases.h"
#include "model/GeneralSolve.h"
#include "study/SweepGrid.h"

namespace {

using namespace fluvane;

TSweepGrid GridNearDefaults()
{
    TSweepGrid grid;
    grid.base = bench::ClassicDefaultCase();
    grid.axes = {ParseSweepAxis("gamma=0.05:0.15:40"), ParseSweepAxis("Lend=2.3:2.7:50")};
    return grid;
}

void SweepClassic(benchmark::State& state)
{
    const TSweepGrid grid = GridNearDefaults();
    TStudyOptions options;
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<TCaseFigures> figures = RunSweep(grid, options);
        benchmark::DoNotOptimize(figures.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.CaseCount()));
}

void SweepGeneral(benchmark::State& state)
{
    const TSweepGrid grid = GridNearDefaults();
    std::vector<model::TGeneralCase> cases;
    for (std::size_t i = 0; i < grid.CaseCount(); ++i) {
        cases.push_back(bench::GeneralCaseOf(grid.CaseAt(i)));
        cases.back().numerics.relativeTolerance = 1e-6;
    }
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> entrancePressures(cases.size());
        ForEachIndexInParallel(cases.size(), threads, {}, [&](std::size_t i) {
            entrancePressures[i] = model::SolveGeneralCase(cases[i]).entrancePressure;
        });
        benchmark::DoNotOptimize(entrancePressures.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cases.size()));
}

}  // namespace

BENCHMARK(SweepClassic)->Name("BM_Sweep/classic")->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SweepGeneral)->Name("BM_Sweep/general/1e-6")->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
