#include "ManifoldEquations.h"

#include "DieProfile.h"
#include "FaultReplay.h"
#include "FaultReplayScope.h"
#include "FloatingPointFaults.h"
#include "Power.h"

namespace fluvane {

TSegmentProperties SegmentAtStation(const TFlowSolution& s, int i) {
    return {s.H[i], s.Ls[i], s.VISs[i], s.VISc[i], s.A[i], s.Pe[i]};
}

TManifoldConstants MakeManifoldConstants(const TAnalysisParameters& parameters) {
    const TFaultReplayScope replay([&] { ReplayManifoldConstants(parameters); });
    TManifoldConstants c;
    c.n = parameters.powerLawIndex;
    c.inverseK = PowerWithinStep(parameters.referenceShearRate, c.n - 1) / parameters.referenceViscosity;
    c.inverseN = 1 / c.n;
    c.slotFlowFactor = -c.n / (2 * c.n + 1);
    c.frictionShapeFactor = parameters.frictionShapeFactor;
    c.inertiaShapeFactor = parameters.inertiaShapeFactor;
    c.density = parameters.density;
    asm volatile("" : : "m"(c) : "memory");
    RaiseOnArithmeticFault();
    return c;
}

// dQ/dx: the power-law flow per unit width that the cavity pressure drives
// through the slot. dP/dx: the momentum change of the slowing cavity flow
// (dyn/cm² per cm, hence the 0.1 to Pa/cm) minus viscous friction. The position
// x does not enter: a segment is integrated with its starting station's properties.
void ManifoldDerivatives(const TManifoldConstants& c, const TSegmentProperties& segment,
                         TStateVector& dydx, TStateVector y, double /*x*/) {
    const long double H = segment.H, Ls = segment.Ls, VISc = segment.VISc;
    const long double A = segment.A, Pe = segment.Pe;
    const long double Q = y[0], P = y[1];

    const long double s = (c.inverseK * (H / 2)) * (P / Ls);  // slot wall shear stress over K
    const long double r = PowerWithinStep(s, c.inverseN);
    dydx[0] = r * ((c.slotFlowFactor * (H * H)) / 2);

    const long double inertia = ((((-c.density * c.inertiaShapeFactor) * 2) * Q) / (A * A)) * dydx[0] * 0.1L;
    const long double friction = (VISc * Q * Pe * Pe * c.frictionShapeFactor) / (((8 * A) * A) * A);
    dydx[1] = inertia - friction;
}

// Gill's form of the fourth-order Runge–Kutta step. The coefficients are
// 1 − 1/√2, 1 + 1/√2 and their relatives cut to 11 significant digits, as the
// results have always been computed with them. k, q and y are rounded to double
// at every update; the coefficients stay extended.
void RungeKuttaGillStep(const TManifoldConstants& constants, const TSegmentProperties& segment,
                        int count, TStateVector& y, double x, double h) {
    TStateVector d{}, k{}, q{};
    const long double hl = h;

    ManifoldDerivatives(constants, segment, d, y, x);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (y[j] + 0.5L * k[j]);
        q[j] = k[j];
    }

    const double midpoint = (0.5L * hl + x);
    ManifoldDerivatives(constants, segment, d, y, midpoint);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (y[j] + 0.29289321881L * (static_cast<long double>(k[j]) - q[j]));
        q[j] = (0.12132034356L * q[j] + 0.58578643763L * k[j]);
    }

    ManifoldDerivatives(constants, segment, d, y, midpoint);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (y[j] + 1.7071067812L * (static_cast<long double>(k[j]) - q[j]));
        q[j] = (-4.1213203436L * q[j] + 3.4142135624L * k[j]);
    }

    const double end = static_cast<long double>(x) + hl;
    ManifoldDerivatives(constants, segment, d, y, end);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (static_cast<long double>(k[j]) / 6 + y[j]) - static_cast<long double>(q[j]) / 3;
    }
}

void SweepStations(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplaySweepStations(parameters, s); });
    const double dx = SegmentLength(parameters);
    const TManifoldConstants constants = MakeManifoldConstants(parameters);
    for (int i = 1; i <= kSegmentCount; ++i) {
        TStateVector y{};
        y[0] = s.Q[i];
        y[1] = s.P[i];
        RungeKuttaGillStep(constants, SegmentAtStation(s, i), 2, y, s.x[i], dx);
        s.Q[i + 1] = y[0];
        s.P[i + 1] = y[1];
    }
    RaiseOnArithmeticFault();
}

}  // namespace fluvane
