#include "FluidModel.h"

#include <cmath>

#include "DieProfile.h"
#include "FaultReplay.h"
#include "FaultReplayScope.h"
#include "FloatingPointFaults.h"
#include "Power.h"

namespace fluvane {

long double PowerLawConsistency(const TAnalysisParameters& parameters) {
    const TFaultReplayScope replay([&] { ReplayPowerLawConsistency(parameters); });
    const long double n = parameters.powerLawIndex;
    return Checked(parameters.referenceViscosity / PowerWithinStep(parameters.referenceShearRate, n - 1));
}

namespace {

// Q·λ / (2·A·Dh): the apparent shear rate of the cavity flow.
long double CavityShearRate(const TAnalysisParameters& parameters, const TFlowSolution& s, int i) {
    return (s.Q[i] * static_cast<long double>(parameters.frictionShapeFactor)) /
           (2 * static_cast<long double>(s.A[i]) * s.Dh[i]);
}

}  // namespace

// The uniform first guess: every segment lets out the same share of the inlet
// flow; plain power law, no absolute values, no correction factors.
void InitialShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplayInitialShearAndViscosity(parameters, s); });
    const long double n = parameters.powerLawIndex;
    const long double Qin = parameters.inletFlowRate;
    const long double K = PowerLawConsistency(parameters);
    const long double dx = SegmentLength(parameters);
    for (int i = 1; i <= kSegmentCount; ++i) {
        s.Q[i] = Qin - (Qin / kSegmentCount) * (i - 1);
        s.DelQ[i] = Qin / kSegmentCount;
        s.SRc[i] = CavityShearRate(parameters, s, i);
        s.SRs[i] = ((s.DelQ[i] / dx) * 6) / (static_cast<long double>(s.H[i]) * s.H[i]);
        s.VISc[i] = K * PowerWithinStep(s.SRc[i], n - 1);
        s.VISs[i] = K * PowerWithinStep(s.SRs[i], n - 1);
        RaiseOnArithmeticFault();
    }
}

namespace {

TFluidConstants FormFluidConstants(const TAnalysisParameters& parameters) {
    const long double n = parameters.powerLawIndex;
    const long double K = PowerLawConsistency(parameters);
    const long double dx = SegmentLength(parameters);
    const long double cavityViscosityFactor = PowerWithinStep((3 * n + 1) / (4 * n), n);
    const long double slotShearFactor = (2 * n + 1) / n;
    return {n, K, dx, cavityViscosityFactor, slotShearFactor, TFixedExponentPower(n - 1)};
}

long double SlotViscosity(const TFluidConstants& c, double shearRate) {
    return c.K * c.viscosityPower.Of(shearRate);
}

}  // namespace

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
        s.VISc[i] = c.cavityViscosityFactor * (c.K * c.viscosityPower.Of(s.SRc[i]));
        s.VISs[i] = SlotViscosity(c, s.SRs[i]);
    }
    RaiseOnArithmeticFault();
}

void UpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution& s) {
    std::optional<TFluidConstants> constants;
    UpdateShearAndViscosity(parameters, s, constants);
}

}  // namespace fluvane
