/*
 * Builds TFluid values for each flow model from a default-constructed TFluid, setting the model
 * tag and only that model's parameters. Every other field keeps its TFluid default, so a test can
 * change density or the temperature law afterwards. The argument order of each builder is the
 * order the tests pass parameters in.
 */
#pragma once
// Fluids written as a case file would give them, for the model's tests.

#include "model/GeneralCase.h"

namespace fluvane::model::test {

inline TFluid Newtonian(double eta)
{
    TFluid fluid;
    fluid.model = TFluidModel::newtonian;
    fluid.eta = eta;
    return fluid;
}

// γ0 is the shear rate at which the viscosity equals η0, as the "η0 at γ0" value test shows.
inline TFluid PowerLaw(double eta0, double gamma0, double n)
{
    TFluid fluid;
    fluid.model = TFluidModel::power_law;
    fluid.eta0 = eta0;
    fluid.gamma0 = gamma0;
    fluid.n = n;
    return fluid;
}

inline TFluid CarreauYasuda(double eta0, double etaInf, double lambda, double n, double a)
{
    TFluid fluid;
    fluid.model = TFluidModel::carreau_yasuda;
    fluid.eta0 = eta0;
    fluid.etaInf = etaInf;
    fluid.lambda = lambda;
    fluid.n = n;
    fluid.a = a;
    return fluid;
}

// Cross takes its exponent as m, where Carreau–Yasuda takes n and a.
inline TFluid Cross(double eta0, double etaInf, double lambda, double m)
{
    TFluid fluid;
    fluid.model = TFluidModel::cross;
    fluid.eta0 = eta0;
    fluid.etaInf = etaInf;
    fluid.lambda = lambda;
    fluid.m = m;
    return fluid;
}

// Herschel–Bulkley sets τ0, K and n and leaves η0 at its default.
inline TFluid HerschelBulkley(double tau0, double K, double n)
{
    TFluid fluid;
    fluid.model = TFluidModel::herschel_bulkley;
    fluid.tau0 = tau0;
    fluid.K = K;
    fluid.n = n;
    return fluid;
}

}  // namespace fluvane::model::test
