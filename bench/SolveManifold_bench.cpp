// The whole analysis of the default case, in memory.
#include <benchmark/benchmark.h>

#include "engine/EntrancePressureIteration.h"
#include "textfiles/ParseNumber.h"

namespace {

using namespace fluvane;

TAnalysisParameters DefaultCase() {
    TAnalysisParameters parameters;
    for (int k = 0; k < kParameterCount; ++k) {
        parameters.*kParameterFields[k] = static_cast<double>(ParseNumber(kDefaultEntryTexts[k], '.'));
    }
    return parameters;
}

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
