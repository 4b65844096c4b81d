#include "model/FlowCurve.h"

#include "model/ModelErrors.h"

#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace fluvane::model {

// Newtonian, power law and Herschel–Bulkley are one family, τ = τ0 + K·γ̇ⁿ, whose
// wall-stress integrals have closed forms. With U = τw − τ0 and p = 1/n:
//   ∫₀^τw τ·γ̇ dτ  = K^−p·[U^(p+2)/(p+2) + τ0·U^(p+1)/(p+1)]
//   ∫₀^τw τ²·γ̇ dτ = K^−p·[U^(p+3)/(p+3) + 2τ0·U^(p+2)/(p+2) + τ0²·U^(p+1)/(p+1)]
namespace {

struct TYieldPowerLaw {
    double tau0 = 0;
    double K = 0;
    double n = 1;
};

TYieldPowerLaw YieldPowerLawOf(const TFluid& fluid)
{
    switch (fluid.model) {
    case TFluidModel::newtonian:
        return {0, fluid.eta, 1};
    case TFluidModel::power_law:
        return {0, fluid.eta0 * std::pow(fluid.gamma0, 1 - fluid.n), fluid.n};
    case TFluidModel::herschel_bulkley:
        return {fluid.tau0, fluid.K, fluid.n};
    default:
        throw TInvalidCase("fluid.model", "not yet supported by the general model");
    }
}

}  // namespace

struct TFlowCurve::TState : TYieldPowerLaw {};

TFlowCurve::TFlowCurve(const TFluid& fluid, double /*relativeTolerance*/)
    : state_(std::make_shared<const TState>(TState{YieldPowerLawOf(fluid)}))
{
}

double TFlowCurve::YieldStress() const { return state_->tau0; }

double TFlowCurve::Stress(double shearRate) const
{
    return state_->tau0 + state_->K * std::pow(shearRate, state_->n);
}

double TFlowCurve::Viscosity(double shearRate) const { return Stress(shearRate) / shearRate; }

double TFlowCurve::ShearRate(double stress) const
{
    const double U = stress - state_->tau0;
    return U <= 0 ? 0.0 : std::pow(U / state_->K, 1 / state_->n);
}

double TFlowCurve::SlotFlowFactor(double tauW) const
{
    const double U = tauW - state_->tau0;
    if (U <= 0) return 0;
    const double p = 1 / state_->n, tau0 = state_->tau0;
    const double Kp = std::pow(state_->K, -p);
    const double integral = Kp * (std::pow(U, p + 2) / (p + 2) + tau0 * std::pow(U, p + 1) / (p + 1));
    return integral / (tauW * tauW);
}

double TFlowCurve::ApparentShearRate(double tauW) const
{
    const double U = tauW - state_->tau0;
    if (U <= 0) return 0;
    const double p = 1 / state_->n, tau0 = state_->tau0;
    const double Kp = std::pow(state_->K, -p);
    const double integral = Kp * (std::pow(U, p + 3) / (p + 3) + 2 * tau0 * std::pow(U, p + 2) / (p + 2)
                                  + tau0 * tau0 * std::pow(U, p + 1) / (p + 1));
    return 4 * integral / (tauW * tauW * tauW);
}

double TFlowCurve::CavityWallStress(double Gamma) const
{
    if (Gamma <= 0) return state_->tau0;
    const double n = state_->n;
    const double powerLawStress = state_->K * std::pow(Gamma * (3 * n + 1) / (4 * n), n);
    if (state_->tau0 == 0) return powerLawStress;
    // C(τ) rises from 0 at τ0, which lies below the root. Above it, τ0 plus the
    // power-law stress is a first try; at small rates, where C grows as
    // (τ − τ0)^(1/n + 1)/τ0, it can fall short, and the excess is doubled until
    // it does not.
    auto residual = [&](double tau) { return ApparentShearRate(tau) - Gamma; };
    double excess = std::max(powerLawStress, std::numeric_limits<double>::min());
    while (residual(state_->tau0 + excess) < 0) excess *= 2;
    double lower = state_->tau0, upper = state_->tau0 + excess;
    std::uintmax_t iterations = 200;
    const auto bracket = boost::math::tools::toms748_solve(
        residual, lower, upper, boost::math::tools::eps_tolerance<double>(), iterations);
    return (bracket.first + bracket.second) / 2;
}

double ShiftFactor(const TFluid& fluid, double temperatureC)
{
    if (!fluid.temperature) return 1;
    const TTemperatureLaw& law = *fluid.temperature;
    if (law.law == TTemperatureLaw::TLaw::arrhenius) {
        constexpr double kGasConstant = 8.314462618;  // J/(mol·K)
        constexpr double kKelvinOffset = 273.15;
        const double T = temperatureC + kKelvinOffset, Tref = law.referenceTemperature + kKelvinOffset;
        return std::exp(law.activationEnergy / kGasConstant * (1 / T - 1 / Tref));
    }
    const double dT = temperatureC - law.referenceTemperature;
    return std::pow(10.0, -law.C1 * dT / (law.C2 + dT));
}

}  // namespace fluvane::model
