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
#include "engine/StepArithmetic.h"
#include "engine/StepsForTests.h"

namespace fluvane {

namespace {

// The formulas over the step's number type (StepArithmetic.h).

// K = η0 / γ0^(n−1)
template <class Real>
Real PowerLawConsistencyOf(const TAnalysisParameters& p) {
    const Real n = p.powerLawIndex;
    return p.referenceViscosity / PowerWithinStep<Real>(p.referenceShearRate, n - 1);
}

// ((3n + 1) / (4n))^n
template <class Real>
Real CavityViscosityFactorOf(Real n) {
    const Real numerator = 3 * n + 1;
    const Real denominator = 4 * n;
    return PowerWithinStep<Real>(numerator / denominator, n);
}

// (2n + 1) / n
template <class Real>
Real SlotShearFactorOf(Real n) {
    return (2 * n + 1) / n;
}

// Q·λ / (2·A·Dh): the apparent shear rate of the cavity flow.
template <class Real>
Real CavityShearRateOf(const TAnalysisParameters& p, const TFlowSolution& s, int i) {
    const Real flow = Real(s.Q[i]) * p.frictionShapeFactor;
    const Real section = (2 * Real(s.A[i])) * s.Dh[i];
    return flow / section;
}

// The uniform first guess at one station: every segment lets out the same
// share of the inlet flow; plain power law, no absolute values, no correction
// factors. The slot viscosity is formed where asked or where forming it could
// fault.
template <class Real, class Law>
void FirstGuessStation(const TAnalysisParameters& p, TFlowSolution& s, int i, Real Qin, Real dx, const Law& law,
                       bool everySlotViscosity) {
    s.Q[i] = Stored(Qin - (Qin / kSegmentCount) * (i - 1));
    s.DelQ[i] = Stored(Qin / kSegmentCount);
    s.SRc[i] = Stored(CavityShearRateOf<Real>(p, s, i));
    const Real slotFlow = (s.DelQ[i] / dx) * 6;
    const Real gapSquared = Real(s.H[i]) * s.H[i];
    s.SRs[i] = Stored(slotFlow / gapSquared);
    s.VISc[i] = Stored(law.At(s.SRc[i]));
    if (everySlotViscosity || i == 1 || !law.CannotFault(s.SRs[i])) s.VISs[i] = Stored(law.At(s.SRs[i]));
}

// An update at one station: the outflow from the new cavity flows, then the
// power-law shear rate at the slot wall and the apparent cavity viscosity with
// their power-law correction factors. The absolute values keep a segment that
// draws fluid back in away from a negative base in Power.
template <class Real, class Constants>
void UpdateStation(const TAnalysisParameters& p, TFlowSolution& s, int i, const Constants& c) {
    // The last segment lets out all that reaches it; Q[51] is driven to zero elsewhere.
    s.DelQ[i] = i < kSegmentCount ? Stored(Real(s.Q[i]) - s.Q[i + 1]) : s.Q[kSegmentCount];
    s.SRc[i] = Stored(Fabs(CavityShearRateOf<Real>(p, s, i)));
    const Real flowPerWidth = (2 * Real(s.DelQ[i])) / c.dx;
    const Real slotRate = c.slotShearFactor * flowPerWidth;
    const Real gapSquared = Real(s.H[i]) * s.H[i];
    s.SRs[i] = Stored(Fabs(slotRate / gapSquared));
    s.VISc[i] = Stored(c.cavityViscosityFactor * c.viscosity.At(s.SRc[i]));
    if (!c.viscosity.CannotFault(s.SRs[i])) s.VISs[i] = Stored(c.viscosity.At(s.SRs[i]));
}

// The replay's counterparts of TViscosityLaw and TFluidConstants: every slot
// viscosity is formed, as a fault in any of them is one the replay must meet.
struct TCheckedViscosityLaw {
    TCheckedExtended K;
    TCheckedPower power;
    TCheckedExtended At(double shearRate) const { return K * power.Of(shearRate); }
    static bool CannotFault(double) { return false; }
};

struct TCheckedFluidConstants {
    TCheckedExtended dx;
    TCheckedExtended cavityViscosityFactor;
    TCheckedExtended slotShearFactor;
    TCheckedViscosityLaw viscosity;
};

TCheckedViscosityLaw CheckedViscosityLaw(const TAnalysisParameters& p) {
    const TCheckedExtended K = PowerLawConsistencyOf<TCheckedExtended>(p);
    return {K, {TCheckedExtended(p.powerLawIndex) - 1}};
}

}  // namespace

long double PowerLawConsistency(const TAnalysisParameters& parameters) {
    const TFaultReplayScope replay([&] { ReplayPowerLawConsistency(parameters); });
    return Checked(PowerLawConsistencyOf<long double>(parameters));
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

void FirstGuess(const TAnalysisParameters& parameters, TFlowSolution& s, bool everySlotViscosity) {
    const TFaultReplayScope replay([&] { ReplayInitialShearAndViscosity(parameters, s); });
    const long double Qin = parameters.inletFlowRate;
    const TViscosityLaw law = FormViscosityLaw(parameters);
    const long double dx = SegmentLength(parameters);
    for (int i = 1; i <= kSegmentCount; ++i) {
        FirstGuessStation(parameters, s, i, Qin, dx, law, everySlotViscosity);
        RaiseOnArithmeticFault();
    }
}

TFluidConstants FormFluidConstants(const TAnalysisParameters& parameters) {
    const long double n = parameters.powerLawIndex;
    const TViscosityLaw viscosity = FormViscosityLaw(parameters);
    const long double dx = SegmentLength(parameters);
    const long double cavityViscosityFactor = CavityViscosityFactorOf(n);
    const long double slotShearFactor = SlotShearFactorOf(n);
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

void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& s,
                             std::optional<TFluidConstants>& constants) {
    const TFaultReplayScope replay([&] { ReplayUpdateShearAndViscosity(parameters, s); });
    if (!constants) constants = FormFluidConstants(parameters);
    for (int i = 1; i <= kSegmentCount; ++i) UpdateStation<long double>(parameters, s, i, *constants);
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

long double ReplayPowerLawConsistency(const TAnalysisParameters& parameters) {
    return ValueOf(PowerLawConsistencyOf<TCheckedExtended>(parameters));
}

TFlowSolution ReplayInitialShearAndViscosity(const TAnalysisParameters& p, TFlowSolution s) {
    const TCheckedExtended Qin = p.inletFlowRate;
    const TCheckedViscosityLaw law = CheckedViscosityLaw(p);
    const TCheckedExtended dx = ReplaySegmentLength(p);
    for (int i = 1; i <= kSegmentCount; ++i) FirstGuessStation(p, s, i, Qin, dx, law, true);
    return s;
}

TFlowSolution ReplayUpdateShearAndViscosity(const TAnalysisParameters& p, TFlowSolution s) {
    using X = TCheckedExtended;
    const X n = p.powerLawIndex;
    const TCheckedViscosityLaw viscosity = CheckedViscosityLaw(p);
    const X dx = ReplaySegmentLength(p);
    const X cavityViscosityFactor = CavityViscosityFactorOf(n);
    const X slotShearFactor = SlotShearFactorOf(n);
    const TCheckedFluidConstants constants{dx, cavityViscosityFactor, slotShearFactor, viscosity};
    for (int i = 1; i <= kSegmentCount; ++i) UpdateStation<X>(p, s, i, constants);
    return s;
}

}  // namespace fluvane
