// The whole analysis of the default case, in memory.
#include <benchmark/benchmark.h>

#include "engine/SolveManifold.h"
#include "run/DefaultCase.h"

namespace {

using namespace fluvane;

void BM_SolveManifoldDefaultCase(benchmark::State& state) {
    const TAnalysisParameters parameters = DefaultCase();
    TFlowSolution solution;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveManifold(parameters, solution));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SolveManifoldDefaultCase)->Unit(benchmark::kMicrosecond);

}  // namespace
