// The classic solve and the general solve side by side, in one run: the default
// case (power law) by both, and a Carreau–Yasuda and a Herschel–Bulkley variant
// of it by the general solve, at relative tolerances 1e-6 and 1e-8. Names read
// as BM_Solve/classic, BM_Solve/general/power_law/1e-6, ...
#include <benchmark/benchmark.h>

#include <string>

#include "bench/GeneralBenchCases.h"
#include "engine/SolveManifold.h"
#include "model/GeneralSolve.h"

namespace {

using namespace fluvane;

void SolveClassic(benchmark::State& state)
{
    const TAnalysisParameters parameters = bench::ClassicDefaultCase();
    TFlowSolution solution;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveManifold(parameters, solution));
        benchmark::ClobberMemory();
    }
}

void SolveGeneral(benchmark::State& state, const model::TGeneralCase& generalCase)
{
    for (auto _ : state) {
        const model::TGeneralSolution solution = model::SolveGeneralCase(generalCase);
        benchmark::DoNotOptimize(solution.entrancePressure);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_Solve/classic", SolveClassic)->Unit(benchmark::kMicrosecond);
    const struct {
        const char* name;
        model::TFluid fluid;
    } fluids[] = {
        {"power_law", bench::ClassicDefaultFluid()},
        {"carreau_yasuda", bench::CarreauYasudaFluid()},
        {"herschel_bulkley", bench::HerschelBulkleyFluid()},
    };
    for (const auto& [name, fluid] : fluids) {
        for (const char* tolerance : {"1e-6", "1e-8"}) {
            model::TGeneralCase generalCase = bench::GeneralCaseOf(bench::ClassicDefaultCase());
            generalCase.fluid = fluid;
            generalCase.numerics.relativeTolerance = std::stod(tolerance);
            benchmark::RegisterBenchmark(("BM_Solve/general/" + std::string(name) + "/" + tolerance).c_str(),
                                         SolveGeneral, generalCase)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

}  // namespace
