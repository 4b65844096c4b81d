/*
 * Evaluates each fluid model's viscosity directly from its closed-form formula at the reference
 * temperature, with no tables or integrals. It then shifts the result to a die temperature with
 * ShiftFactor.
 */
#include "model/FluidViscosity.h"

#include "model/FlowCurve.h"

#include <cmath>

namespace fluvane::model {

double ReferenceViscosity(const TFluid& f, double rate)
{
    switch (f.model) {
    case TFluidModel::newtonian:
        return f.eta;
    case TFluidModel::power_law:
        return f.eta0 * std::pow(rate / f.gamma0, f.n - 1);
    case TFluidModel::carreau_yasuda:
        return f.etaInf + (f.eta0 - f.etaInf) * std::pow(1 + std::pow(f.lambda * rate, f.a), (f.n - 1) / f.a);
    case TFluidModel::cross:
        return f.etaInf + (f.eta0 - f.etaInf) / (1 + std::pow(f.lambda * rate, f.m));
    case TFluidModel::herschel_bulkley:
        // The yield term τ0/γ̇ grows without bound as the rate falls toward 0.
        return f.tau0 / rate + f.K * std::pow(rate, f.n - 1);
    }
    // Reached only for a model value outside the enumerators.
    return 0;
}

double Viscosity(const TFluid& fluid, double shearRate, double temperatureC)
{
    const double aT = ShiftFactor(fluid, temperatureC);
    // Both the rate and the viscosity scale by a_T: with a_T = 2 and γ̇ = 10 1/s, the result is
    // 2·η_ref(20).
    return aT * ReferenceViscosity(fluid, aT * shearRate);
}

}  // namespace fluvane::model
