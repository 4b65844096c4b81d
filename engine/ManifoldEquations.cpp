#include "ManifoldEquations.h"

#include "DieProfile.h"
#include "FaultReplay.h"
#include "FaultReplayScope.h"
#include "FloatingPointFaults.h"
#include "Power.h"

namespace fluvane {

namespace {

// The parts of the equations that do not depend on Q and P, formed once per
// segment exactly as the equations form them.
struct TSegmentTerms {
    long double stressFactor;         // inverseK · (H / 2)
    long double Ls;
    long double gapFactor;            // (slotFlowFactor · H²) / 2
    long double inertiaFactor;        // (−ρ · α) · 2
    long double areaSquared;          // A · A
    long double VISc;
    long double Pe;
    long double frictionShapeFactor;  // λ
    long double volumeFactor;         // ((8 · A) · A) · A
};

TSegmentTerms TermsOf(const TManifoldConstants& c, const TSegmentProperties& segment) {
    const long double H = segment.H, A = segment.A;
    return {
        .stressFactor = c.inverseK * (H / 2),
        .Ls = segment.Ls,
        .gapFactor = (c.slotFlowFactor * (H * H)) / 2,
        .inertiaFactor = (-c.density * c.inertiaShapeFactor) * 2,
        .areaSquared = A * A,
        .VISc = segment.VISc,
        .Pe = segment.Pe,
        .frictionShapeFactor = c.frictionShapeFactor,
        .volumeFactor = ((8 * A) * A) * A,
    };
}

// dQ/dx: the power-law flow per unit width that the cavity pressure drives
// through the slot. dP/dx: the momentum change of the slowing cavity flow
// (dyn/cm² per cm, hence the 0.1 to Pa/cm) minus viscous friction. Each is
// rounded to a double, and dP/dx uses dQ/dx so rounded.
[[gnu::always_inline]] inline void Derivatives(const TSegmentTerms& t, const TFixedExponentPower& slotFlowPower, long double Q,
                                              long double P, double& dQdx, double& dPdx) {
    const long double s = t.stressFactor * (P / t.Ls);  // slot wall shear stress over K
    dQdx = slotFlowPower.Of(s) * t.gapFactor;

    const long double inertia = (((t.inertiaFactor * Q) / t.areaSquared) * dQdx) * 0.1L;
    const long double friction = ((((t.VISc * Q) * t.Pe) * t.Pe) * t.frictionShapeFactor) / t.volumeFactor;
    dPdx = inertia - friction;
}

// The midpoint and the end of the segment are not read by the equations, but
// rounding them to doubles can overflow, a fault of the step all the same.
inline void KeepForItsFaults(double value) { asm volatile("" : : "m"(value)); }

// Gill's form of the fourth-order Runge–Kutta step. The coefficients are
// 1 − 1/√2, 1 + 1/√2 and their relatives cut to 11 significant digits, as the
// results have always been computed with them. k, q and y are rounded to double
// at every update; the coefficients stay extended. Count is the number of
// components stepped: Q and P in a sweep.
template <class TState, class TCount>
inline void GillStep(const TSegmentTerms& terms, const TFixedExponentPower& slotFlowPower, TCount count, TState& y,
                     double x, double h) {
    TState d{}, k{}, q{};
    const long double hl = h;

    Derivatives(terms, slotFlowPower, y[0], y[1], d[0], d[1]);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (y[j] + 0.5L * k[j]);
        q[j] = k[j];
    }

    const double midpoint = (0.5L * hl + x);
    KeepForItsFaults(midpoint);
    Derivatives(terms, slotFlowPower, y[0], y[1], d[0], d[1]);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (y[j] + 0.29289321881L * (static_cast<long double>(k[j]) - q[j]));
        q[j] = (0.12132034356L * q[j] + 0.58578643763L * k[j]);
    }

    Derivatives(terms, slotFlowPower, y[0], y[1], d[0], d[1]);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (y[j] + 1.7071067812L * (static_cast<long double>(k[j]) - q[j]));
        q[j] = (-4.1213203436L * q[j] + 3.4142135624L * k[j]);
    }

    const double end = static_cast<long double>(x) + hl;
    KeepForItsFaults(end);
    Derivatives(terms, slotFlowPower, y[0], y[1], d[0], d[1]);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * d[j]);
        y[j] = (static_cast<long double>(k[j]) / 6 + y[j]) - static_cast<long double>(q[j]) / 3;
    }
}

TSweepConstants FormSweepConstants(const TAnalysisParameters& parameters) {
    const double dx = SegmentLength(parameters);
    const TManifoldConstants equations = MakeManifoldConstants(parameters);
    return {dx, equations, TFixedExponentPower(equations.inverseN)};
}

}  // namespace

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

// The position x does not enter: a segment is integrated with its starting
// station's properties.
void ManifoldDerivatives(const TManifoldConstants& c, const TSegmentProperties& segment,
                         TStateVector& dydx, TStateVector y, double /*x*/) {
    Derivatives(TermsOf(c, segment), TFixedExponentPower(c.inverseN), y[0], y[1], dydx[0], dydx[1]);
}

void RungeKuttaGillStep(const TManifoldConstants& constants, const TSegmentProperties& segment,
                        int count, TStateVector& y, double x, double h) {
    GillStep(TermsOf(constants, segment), TFixedExponentPower(constants.inverseN), count, y, x, h);
}

void SweepStations(const TAnalysisParameters& parameters, TFlowSolution& s) {
    std::optional<TSweepConstants> constants;
    SweepStations(parameters, s, constants);
}

void SweepStations(const TAnalysisParameters& parameters, TFlowSolution& s,
                   std::optional<TSweepConstants>& constants) {
    const TFaultReplayScope replay([&] { ReplaySweepStations(parameters, s); });
    if (!constants) constants = FormSweepConstants(parameters);
    constexpr std::integral_constant<int, 2> kQandP;
    for (int i = 1; i <= kSegmentCount; ++i) {
        std::array<double, 2> y = {s.Q[i], s.P[i]};
        GillStep(TermsOf(constants->equations, SegmentAtStation(s, i)), constants->slotFlowPower, kQandP, y,
                 s.x[i], constants->dx);
        s.Q[i + 1] = y[0];
        s.P[i + 1] = y[1];
    }
    RaiseOnArithmeticFault();
}

}  // namespace fluvane
