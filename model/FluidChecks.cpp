/*
 * Checks a fluid's parameters model by model and throws TInvalidCase on the first bad one, naming
 * its case-file path "fluid.<key>" and giving the offending value as ShortestText. CheckFluid
 * checks the flow curve of the chosen model first, then the density, then the temperature law if
 * there is one, so keys after the first failure are never examined. Carreau–Yasuda and Cross share
 * FallingKnee, which finds a stress curve that dips with shear rate; Cross reuses it by passing a
 * = m and n = 1 − m.
 */
#include "model/FluidChecks.h"

#include "model/ModelErrors.h"

#include <charconv>
#include <cmath>

namespace fluvane::model {

std::string ShortestText(double value)
{
    char text[32];
    // to_chars without a format writes the shortest text that parses back to the same double, and
    // 32 characters hold even the longest such form, about 24 characters for a negative subnormal
    // with a full mantissa.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

namespace {

std::string FluidKey(const std::string& key) { return "fluid." + key; }

void Finite(const std::string& path, double value)
{
    if (!std::isfinite(value)) throw TInvalidCase(path, "must be a finite number, got " + ShortestText(value));
}

void Positive(const std::string& path, double value)
{
    Finite(path, value);
    // Written as a negated comparison so that 0 and -0 are refused along with negatives.
    if (!(value > 0)) throw TInvalidCase(path, "must be > 0, got " + ShortestText(value));
}

void NotNegative(const std::string& path, double value)
{
    Finite(path, value);
    // -0 passes, since -0 < 0 is false.
    if (value < 0) throw TInvalidCase(path, "must be >= 0, got " + ShortestText(value));
}

// η∞ of Carreau–Yasuda and Cross: 0 ≤ η∞ ≤ η0.
void InfiniteRateViscosity(const TFluid& fluid)
{
    NotNegative(FluidKey("eta_inf_Pa_s"), fluid.etaInf);
    if (fluid.etaInf > fluid.eta0)
        throw TInvalidCase(FluidKey("eta_inf_Pa_s"), "must be <= eta0_Pa_s (" + ShortestText(fluid.eta0)
                                                         + "), got " + ShortestText(fluid.etaInf));
}

// The slope of the reduced Carreau–Yasuda stress t(x) = x·[β + (1 − β)·(1 + y)^p],
// y = x^a, p = (n − 1)/a, is
//   dt/dx = β + (1 − β)·(1 + y)^(p−1)·(1 + n·y).
// For n ≥ 0 it is positive everywhere. For n < 0 the second term falls from 1
// to its least value at y* = −(p − 1 + n)/(n·p) and climbs back toward 0, so the
// curve rises everywhere exactly when the slope at y* is positive. Returns y* if
// the slope there is not, 0 otherwise.
double FallingKnee(double beta, double n, double a)
{
    if (n >= 0) return 0;
    const double p = (n - 1) / a;
    // Example: n = −0.5, a = 2 gives p = −0.75 and knee = 2.25/0.375 = 6. The second term there is
    // 7^−1.75·(1 − 3) ≈ −0.066, so the slope is positive only when β exceeds about 0.062.
    const double knee = -(p - 1 + n) / (n * p);
    const double slope = beta + (1 - beta) * std::pow(1 + knee, p - 1) * (1 + n * knee);
    return slope > 0 ? 0 : knee;
}

std::string ShapeText(const TFluid& fluid, const char* sharpnessKey, double sharpness)
{
    return "eta0_Pa_s = " + ShortestText(fluid.eta0) + ", eta_inf_Pa_s = " + ShortestText(fluid.etaInf)
           + ", lambda_s = " + ShortestText(fluid.lambda) + ", " + sharpnessKey + " = " + ShortestText(sharpness);
}

void CheckCarreauYasuda(const TFluid& fluid)
{
    Positive(FluidKey("eta0_Pa_s"), fluid.eta0);
    InfiniteRateViscosity(fluid);
    Positive(FluidKey("lambda_s"), fluid.lambda);
    Finite(FluidKey("n"), fluid.n);
    Positive(FluidKey("a"), fluid.a);
    // Lies in [0, 1], since eta0 > 0 and 0 ≤ etaInf ≤ eta0 were just checked.
    const double beta = fluid.etaInf / fluid.eta0;
    // With β = 0 the stress grows like x^n at high rates. FallingKnee returns 0 for n = 0, so that
    // flat case is refused only here.
    if (beta == 0 && fluid.n <= 0)
        throw TInvalidCase(FluidKey("n"), "must be > 0 with eta_inf_Pa_s = 0 (the stress eta*shear rate would level "
                                          "off or fall at high shear rates), got " + ShortestText(fluid.n));
    if (const double knee = FallingKnee(beta, fluid.n, fluid.a); knee > 0)
        throw TInvalidCase(FluidKey("n"), "the stress eta*shear rate falls with the shear rate near "
                                              + ShortestText(std::pow(knee, 1 / fluid.a) / fluid.lambda) + " 1/s for "
                                              + ShapeText(fluid, "a", fluid.a)
                                              + ": n must be >= 0 or eta_inf_Pa_s larger, got " + ShortestText(fluid.n));
}

// Cross is Carreau–Yasuda with a = m and n = 1 − m.
void CheckCross(const TFluid& fluid)
{
    Positive(FluidKey("eta0_Pa_s"), fluid.eta0);
    InfiniteRateViscosity(fluid);
    Positive(FluidKey("lambda_s"), fluid.lambda);
    Positive(FluidKey("m"), fluid.m);
    const double beta = fluid.etaInf / fluid.eta0;
    if (beta == 0 && fluid.m >= 1)
        throw TInvalidCase(FluidKey("m"), "must be < 1 with eta_inf_Pa_s = 0 (the stress eta*shear rate would level "
                                          "off or fall at high shear rates), got " + ShortestText(fluid.m));
    // Because n = 1 − m, m ≥ 1 here is the same condition as n ≤ 0 for Carreau–Yasuda.
    if (const double knee = FallingKnee(beta, 1 - fluid.m, fluid.m); knee > 0)
        throw TInvalidCase(FluidKey("m"), "the stress eta*shear rate falls with the shear rate near "
                                              + ShortestText(std::pow(knee, 1 / fluid.m) / fluid.lambda) + " 1/s for "
                                              + ShapeText(fluid, "m", fluid.m)
                                              + ": m must be <= 1 or eta_inf_Pa_s larger, got " + ShortestText(fluid.m));
}

void CheckFlowCurve(const TFluid& fluid)
{
    switch (fluid.model) {
    case TFluidModel::newtonian:
        Positive(FluidKey("eta_Pa_s"), fluid.eta);
        return;
    case TFluidModel::power_law:
        Positive(FluidKey("eta0_Pa_s"), fluid.eta0);
        Positive(FluidKey("gamma0_1_s"), fluid.gamma0);
        Positive(FluidKey("n"), fluid.n);
        return;
    case TFluidModel::carreau_yasuda:
        CheckCarreauYasuda(fluid);
        return;
    case TFluidModel::cross:
        CheckCross(fluid);
        return;
    case TFluidModel::herschel_bulkley:
        NotNegative(FluidKey("tau0_Pa"), fluid.tau0);
        Positive(FluidKey("K_Pa_sn"), fluid.K);
        Positive(FluidKey("n"), fluid.n);
        return;
    }
    // Reached only if model holds a value outside the named enumerators, since every case returns.
    throw TInvalidCase(FluidKey("model"), "is not one of newtonian, power_law, carreau_yasuda, cross, herschel_bulkley");
}

void CheckTemperatureLaw(const TTemperatureLaw& law)
{
    const std::string prefix = "fluid.temperature.";
    if (law.law == TTemperatureLaw::TLaw::arrhenius) {
        NotNegative(prefix + "activation_energy_J_mol", law.activationEnergy);
    } else {
        NotNegative(prefix + "C1", law.C1);
        Positive(prefix + "C2_K", law.C2);
    }
    Finite(prefix + "reference_C", law.referenceTemperature);
    // The negated comparison also refuses −273.15 itself.
    if (!(law.referenceTemperature > -273.15))
        throw TInvalidCase(prefix + "reference_C",
                           "must be above absolute zero (-273.15), got " + ShortestText(law.referenceTemperature));
}

}  // namespace

void CheckFluid(const TFluid& fluid)
{
    CheckFlowCurve(fluid);
    NotNegative(FluidKey("density_g_cm3"), fluid.density);
    if (fluid.temperature) CheckTemperatureLaw(*fluid.temperature);
}

}  // namespace fluvane::model
