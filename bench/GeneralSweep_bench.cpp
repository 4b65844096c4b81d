// The classic sweep of 2,000 cases near the default case (gamma=0.05:0.15:40,
// Lend=2.3:2.7:50) and the same 2,000 cases as a case-file sweep of the
// general model at relative tolerance 1e-6, side by side on 1 and 2 threads;
// items per second are cases per second.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/GeneralBenchCases.h"
#include "study/GeneralSweep.h"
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

// The same grid as a case-file sweep (study/GeneralSweep.h): the taper factor and
// the land's end length by their dotted names.
TGeneralSweepGrid GeneralGridNearDefaults()
{
    TGeneralSweepGrid grid;
    grid.base = bench::GeneralCaseOf(bench::ClassicDefaultCase());
    grid.base.numerics.relativeTolerance = 1e-6;
    grid.axes = {ParseNamedSweepAxis("die.cavity.taper_factor=0.05:0.15:40"),
                 ParseNamedSweepAxis("die.land.end_cm=2.3:2.7:50")};
    return grid;
}

void SweepGeneral(benchmark::State& state)
{
    const TGeneralSweepGrid grid = GeneralGridNearDefaults();
    TStudyOptions options;
    options.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::vector<TCaseFigures> figures = RunGeneralSweep(grid, options);
        benchmark::DoNotOptimize(figures.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(grid.CaseCount()));
}

}  // namespace

BENCHMARK(SweepClassic)->Name("BM_Sweep/classic")->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SweepGeneral)->Name("BM_Sweep/general/1e-6")->ArgName("threads")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
