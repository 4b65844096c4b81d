// The shift factor a_T of time–temperature superposition, η(γ̇, T) = a_T·η_ref(a_T·γ̇)
// (declared in FlowCurve.h):
//   Arrhenius  a_T = exp((E/R)·(1/T − 1/T_ref)),  T in K
//   WLF        log₁₀ a_T = −C1·(T − T_ref)/(C2 + T − T_ref)
#include "model/FlowCurve.h"

#include "model/FluidChecks.h"
#include "model/ModelErrors.h"

#include <cmath>

namespace fluvane::model {

namespace {

constexpr double kGasConstant = 8.314462618;  // R, J/(mol·K)
constexpr double kKelvinOffset = 273.15;      // 0 °C in K
const char* const kTemperatureKey = "process.temperature_C";

void CheckDieTemperature(double temperatureC)
{
    if (!std::isfinite(temperatureC))
        throw TInvalidCase(kTemperatureKey, "must be a finite number, got " + ShortestText(temperatureC));
    if (!(temperatureC > -kKelvinOffset))
        throw TInvalidCase(kTemperatureKey, "must be above absolute zero (-273.15), got " + ShortestText(temperatureC));
}

}  // namespace

double ShiftFactor(const TFluid& fluid, double temperatureC)
{
    CheckDieTemperature(temperatureC);
    if (!fluid.temperature) return 1;
    const TTemperatureLaw& law = *fluid.temperature;
    if (law.law == TTemperatureLaw::TLaw::arrhenius) {
        const double T = temperatureC + kKelvinOffset, Tref = law.referenceTemperature + kKelvinOffset;
        return std::exp(law.activationEnergy / kGasConstant * (1 / T - 1 / Tref));
    }
    const double dT = temperatureC - law.referenceTemperature;
    // The WLF law holds only above T_ref − C2, where its denominator stays positive.
    if (!(law.C2 + dT > 0))
        throw TInvalidCase(kTemperatureKey, "must be above reference_C - C2_K (" + ShortestText(law.referenceTemperature - law.C2)
                                                + ") for the WLF law, got " + ShortestText(temperatureC));
    return std::pow(10.0, -law.C1 * dT / (law.C2 + dT));
}

}  // namespace fluvane::model
