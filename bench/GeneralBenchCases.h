#pragma once
// The cases the benchmarks time: the classic default case, the same die as a
// general case, and the fluids of its variants.

#include "engine/AnalysisParameters.h"
#include "model/GeneralCase.h"
#include "run/ClassicCase.h"
#include "run/DefaultCase.h"

namespace fluvane::bench {

// Ain 3, γ 0.1, Pein 6.14, Lin 3, Lend 2.5, W 66, H 0.0254, λ 16, α 1.3,
// η0 10, γ0 1, n 0.5, ρ 1.2, Qin 33 (run/DefaultCase.h).
inline TAnalysisParameters ClassicDefaultCase() { return DefaultCase(); }

// The fourteen classic values as a general case (run/ClassicCase.h).
inline model::TGeneralCase GeneralCaseOf(const TAnalysisParameters& parameters)
{
    return GeneralCaseOfClassic(parameters, "");
}

inline model::TFluid ClassicDefaultFluid() { return GeneralCaseOf(ClassicDefaultCase()).fluid; }

// η0 10 Pa·s, η∞ 0, λ 1 s, n 0.5, a 2: the power law's index and plateau at
// shear rates below 1/s, where the closed end's cavity runs.
inline model::TFluid CarreauYasudaFluid()
{
    model::TFluid fluid;
    fluid.model = model::TFluidModel::carreau_yasuda;
    fluid.eta0 = 10;
    fluid.etaInf = 0;
    fluid.lambda = 1;
    fluid.n = 0.5;
    fluid.a = 2;
    fluid.density = 1.2;
    return fluid;
}

// τ0 10 Pa, K 10 Pa·s^0.5, n 0.5: the power law with a yield stress.
inline model::TFluid HerschelBulkleyFluid()
{
    model::TFluid fluid;
    fluid.model = model::TFluidModel::herschel_bulkley;
    fluid.tau0 = 10;
    fluid.K = 10;
    fluid.n = 0.5;
    fluid.density = 1.2;
    return fluid;
}

}  // namespace fluvane::bench
