#include "engine/FluidModel.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/DieProfile.h"
#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/Power.h"
#include "engine/StepsForTests.h"

namespace fluvane {

long double PowerLawConsistency(const TAnalysisParameters& parameters) {
    const TFaultReplayScope replay([&] { ReplayPowerLawConsistency(parameters); });
    const long double n = parameters.powerLawIndex;
    return Checked(parameters.referenceViscosity / PowerWithinStep(parameters.referenceShearRate, n - 1));
}

namespace {

// The slot viscosity K·γ̇^(n−1) rounded to a double can fault only when the
// power or the product leaves the range of doubles, or when 0 meets a negative
// exponent (or NaN, infinity or a negative rate meets the power). For a shear
// rate in [2^E, 2^(E+1)), |log2 K·γ̇^(n−1)| < |log2 K| + 1 + |n − 1|·(|E| + 1),
// and every partial product of the repeated squaring stays within the same
// bound. Keeping that below 1000 binades leaves a wide margin below the 1024 of
// doubles for the rounding of the logarithm and the exponential. The largest
// |E| that keeps it there is worked out once per solve, without any operation
// that could itself raise a flag.
int FaultlessBinades(long double K, const TFixedExponentPower& power) {
    if (!std::isfinite(K) || K == 0) return -1;
    const long double exponent = std::fabs(power.Exponent());
    if (!std::isfinite(exponent)) return -1;
    const long double margin = 1000 - (std::abs(std::ilogb(K)) + 1);
    if (margin < 0) return -1;
    constexpr int kWidest = 1023;  // every normal double
    if (margin >= (kWidest + 1) * exponent) return kWidest;
    const long double binades = margin / exponent - 1;
    return binades < 0 ? -1 : static_cast<int>(binades);
}

// Q·λ / (2·A·Dh): the apparent shear rate of the cavity flow.
long double CavityShearRate(const TAnalysisParameters& parameters, const TFlowSolution& s, int i) {
    return (s.Q[i] * static_cast<long double>(parameters.frictionShapeFactor)) /
           (2 * static_cast<long double>(s.A[i]) * s.Dh[i]);
}

// The uniform first guess: every segment lets out the same share of the inlet
// flow; plain power law, no absolute values, no correction factors.
void FirstGuess(const TAnalysisParameters& parameters, TFlowSolution& s, bool everySlotViscosity) {
    const TFaultReplayScope replay([&] { ReplayInitialShearAndViscosity(parameters, s); });
    const long double Qin = parameters.inletFlowRate;
    const TViscosityLaw law = FormViscosityLaw(parameters);
    const long double dx = SegmentLength(parameters);
    for (int i = 1; i <= kSegmentCount; ++i) {
        s.Q[i] = Qin - (Qin / kSegmentCount) * (i - 1);
        s.DelQ[i] = Qin / kSegmentCount;
        s.SRc[i] = CavityShearRate(parameters, s, i);
        s.SRs[i] = ((s.DelQ[i] / dx) * 6) / (static_cast<long double>(s.H[i]) * s.H[i]);
        s.VISc[i] = law.At(s.SRc[i]);
        if (everySlotViscosity || i == 1 || !law.CannotFault(s.SRs[i])) s.VISs[i] = law.At(s.SRs[i]);
        RaiseOnArithmeticFault();
    }
}

TFluidConstants FormFluidConstants(const TAnalysisParameters& parameters) {
    const long double n = parameters.powerLawIndex;
    const TViscosityLaw viscosity = FormViscosityLaw(parameters);
    const long double dx = SegmentLength(parameters);
    const long double cavityViscosityFactor = PowerWithinStep((3 * n + 1) / (4 * n), n);
    const long double slotShearFactor = (2 * n + 1) / n;
    return {dx, cavityViscosityFactor, slotShearFactor, viscosity};
}

}  // namespace

TViscosityLaw FormViscosityLaw(const TAnalysisParameters& parameters) {
    const long double K = PowerLawConsistency(parameters);
    const TFixedExponentPower power(static_cast<long double>(parameters.powerLawIndex) - 1);
    return {K, power, FaultlessBinades(K, power)};
}

// True when forming the slot viscosity of this shear rate surely raises no
// fault: a positive normal rate within the faultless binades, or zero with an
// exponent n − 1 ≥ 0 (0^(n−1) is then 0 or 1). Subnormal, negative, infinite
// and NaN rates are left to the step, as is everything when K alone is too large.
bool TViscosityLaw::CannotFault(double shearRate) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(shearRate);
    const int signAndExponent = static_cast<int>(bits >> 52);
    if (signAndExponent == 0) return bits == 0 && power.Exponent() >= 0 && faultlessBinades >= 0;
    return signAndExponent < 0x7FF && std::abs(signAndExponent - 1023) <= faultlessBinades;
}

void InitialShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& s) {
    FirstGuess(parameters, s, true);
}

void InitialShearAndViscosityOfSolve(const TAnalysisParameters& parameters, TFlowSolution& s) {
    FirstGuess(parameters, s, false);
}

// Outflows from the new cavity flows, then the power-law shear rate at the slot
// wall and the apparent cavity viscosity with their power-law correction
// factors. The absolute values keep a segment that draws fluid back in away from
// a negative base in Power.
void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& s,
                             std::optional<TFluidConstants>& constants) {
    const TFaultReplayScope replay([&] { ReplayUpdateShearAndViscosity(parameters, s); });
    if (!constants) constants = FormFluidConstants(parameters);
    const TFluidConstants& c = *constants;
    for (int i = 1; i <= kSegmentCount; ++i) {
        // The last segment lets out all that reaches it; Q[51] is driven to zero elsewhere.
        s.DelQ[i] = i < kSegmentCount ? static_cast<long double>(s.Q[i]) - s.Q[i + 1] : s.Q[kSegmentCount];
        s.SRc[i] = std::fabs(CavityShearRate(parameters, s, i));
        s.SRs[i] = std::fabs((c.slotShearFactor * ((2 * static_cast<long double>(s.DelQ[i])) / c.dx)) /
                             (static_cast<long double>(s.H[i]) * s.H[i]));
        s.VISc[i] = c.cavityViscosityFactor * c.viscosity.At(s.SRc[i]);
        if (!c.viscosity.CannotFault(s.SRs[i])) s.VISs[i] = c.viscosity.At(s.SRs[i]);
    }
    RaiseOnArithmeticFault();
}

void FinishSlotViscosities(const TViscosityLaw& law, TFlowSolution& s) {
    [[maybe_unused]] const bool raisedBefore = ArithmeticFaultRaised();
    for (int i = 1; i <= kSegmentCount; ++i) {
        if (law.CannotFault(s.SRs[i])) s.VISs[i] = law.At(s.SRs[i]);
    }
    assert(raisedBefore || !ArithmeticFaultRaised());
}

void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& s) {
    std::optional<TFluidConstants> constants;
    UpdateShearAndViscosity(parameters, s, constants);
    FinishSlotViscosities(constants->viscosity, s);
}

}  // namespace fluvane
