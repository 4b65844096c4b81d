#include "engine/ManifoldEquations.h"

#include <cassert>
#include <type_traits>

#include "engine/DieProfile.h"
#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/Power.h"
#include "engine/StepsForTests.h"

namespace fluvane {

namespace {

// The parts of the equations that do not depend on Q and P, formed once per
// segment exactly as the equations form them. The inputs that are doubles stay
// doubles: the same values, and cheaper to load than extended ones.
struct TSegmentTerms {
    long double stressFactor;    // inverseK · (H / 2)
    double Ls;
    long double gapFactor;       // (slotFlowFactor · H²) / 2
    long double inertiaFactor;   // (−ρ · α) · 2
    long double areaSquared;     // A · A
    double VISc;
    double Pe;
    double frictionShapeFactor;  // λ
    long double volumeFactor;    // ((8 · A) · A) · A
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
        .frictionShapeFactor = static_cast<double>(c.frictionShapeFactor),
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

// One segment's step as a lane of GillSteps: the segment's terms, its sweep's
// power and step, and the state carried across it.
template <class TState>
struct TGillLane {
    const TSegmentTerms* terms;
    const TFixedExponentPower* slotFlowPower;
    TState* y;
    double x;
    double h;
};

template <int Lanes, class TState>
[[gnu::always_inline]] inline void EvaluateDerivatives(const std::array<TGillLane<TState>, Lanes>& lanes,
                                                       TState (&d)[Lanes]) {
    for (int l = 0; l < Lanes; ++l) {
        const TState& y = *lanes[l].y;
        Derivatives(*lanes[l].terms, *lanes[l].slotFlowPower, y[0], y[1], d[l][0], d[l][1]);
    }
}

// Gill's form of the fourth-order Runge–Kutta step. The coefficients are
// 1 − 1/√2, 1 + 1/√2 and their relatives cut to 11 significant digits, as the
// results have always been computed with them. k, q and y are rounded to double
// at every update; the coefficients stay extended. Count is the number of
// components stepped: Q and P in a sweep.
//
// The step is taken for Lanes independent segments at once: one in a sweep,
// two when two solves share the processor. Each lane's arithmetic is exactly
// that of a step of its own; interleaving the lanes only lets the processor
// work on one while the other waits for a result.
template <int Lanes, class TState, class TCount>
inline void GillSteps(const std::array<TGillLane<TState>, Lanes>& lanes, TCount count) {
    TState d[Lanes]{}, k[Lanes]{}, q[Lanes]{};
    long double hl[Lanes];
    for (int l = 0; l < Lanes; ++l) hl[l] = lanes[l].h;

    EvaluateDerivatives<Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = (hl[l] * d[l][j]);
            y[j] = (y[j] + 0.5L * k[l][j]);
            q[l][j] = k[l][j];
        }
        const double midpoint = (0.5L * hl[l] + lanes[l].x);
        KeepForItsFaults(midpoint);
    }

    EvaluateDerivatives<Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = (hl[l] * d[l][j]);
            y[j] = (y[j] + 0.29289321881L * (static_cast<long double>(k[l][j]) - q[l][j]));
            q[l][j] = (0.12132034356L * q[l][j] + 0.58578643763L * k[l][j]);
        }
    }

    EvaluateDerivatives<Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = (hl[l] * d[l][j]);
            y[j] = (y[j] + 1.7071067812L * (static_cast<long double>(k[l][j]) - q[l][j]));
            q[l][j] = (-4.1213203436L * q[l][j] + 3.4142135624L * k[l][j]);
        }
        const double end = static_cast<long double>(lanes[l].x) + hl[l];
        KeepForItsFaults(end);
    }

    EvaluateDerivatives<Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = (hl[l] * d[l][j]);
            y[j] = (static_cast<long double>(k[l][j]) / 6 + y[j]) - static_cast<long double>(q[l][j]) / 3;
        }
    }
}

// The 50 steps of Lanes sweeps, each from its Q[1] and P[1], lane by lane as
// SweepStations takes them.
template <int Lanes>
void SweepLanes(const std::array<const TSweepConstants*, Lanes>& constants,
                const std::array<TFlowSolution*, Lanes>& solutions) {
    constexpr std::integral_constant<int, 2> kQandP;
    for (int i = 1; i <= kSegmentCount; ++i) {
        std::array<double, 2> y[Lanes];
        TSegmentTerms terms[Lanes];
        std::array<TGillLane<std::array<double, 2>>, Lanes> lanes;
        for (int l = 0; l < Lanes; ++l) {
            const TFlowSolution& s = *solutions[l];
            y[l] = {s.Q[i], s.P[i]};
            terms[l] = TermsOf(constants[l]->equations, SegmentAtStation(s, i));
            lanes[l] = {&terms[l], &constants[l]->slotFlowPower, &y[l], s.x[i], constants[l]->dx};
        }
        GillSteps<Lanes>(lanes, kQandP);
        for (int l = 0; l < Lanes; ++l) {
            solutions[l]->Q[i + 1] = y[l][0];
            solutions[l]->P[i + 1] = y[l][1];
        }
    }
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

TSweepConstants FormSweepConstants(const TAnalysisParameters& parameters) {
    const double dx = SegmentLength(parameters);
    const TManifoldConstants equations = MakeManifoldConstants(parameters);
    return {dx, equations, TFixedExponentPower(equations.inverseN)};
}

// The position x does not enter: a segment is integrated with its starting
// station's properties.
void ManifoldDerivatives(const TManifoldConstants& c, const TSegmentProperties& segment,
                         TStateVector& dydx, TStateVector y, double /*x*/) {
    Derivatives(TermsOf(c, segment), TFixedExponentPower(c.inverseN), y[0], y[1], dydx[0], dydx[1]);
}

void RungeKuttaGillStep(const TManifoldConstants& constants, const TSegmentProperties& segment,
                        int count, TStateVector& y, double x, double h) {
    const TSegmentTerms terms = TermsOf(constants, segment);
    const TFixedExponentPower slotFlowPower(constants.inverseN);
    GillSteps<1>(std::array<TGillLane<TStateVector>, 1>{{{&terms, &slotFlowPower, &y, x, h}}}, count);
}

// The constants are formed within the step, where a sweep has always formed them.
void SweepStations(const TAnalysisParameters& parameters, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplaySweepStations(parameters, s); });
    SweepStations(parameters, FormSweepConstants(parameters), s);
}

void SweepStations(const TAnalysisParameters& parameters, const TSweepConstants& constants, TFlowSolution& s) {
    const TFaultReplayScope replay([&] { ReplaySweepStations(parameters, s); });
    SweepLanes<1>({&constants}, {&s});
    RaiseOnArithmeticFault();
}

bool SweepStationsOfTwo(const TSweepConstants& firstConstants, TFlowSolution& first,
                        const TSweepConstants& secondConstants, TFlowSolution& second) {
    assert(outermostFaultReplay == nullptr);
    try {
        SweepLanes<2>({&firstConstants, &secondConstants}, {&first, &second});
    } catch (const EMathError&) {
        ClearArithmeticFaults();
        return false;
    }
    if (!ArithmeticFaultRaised()) return true;
    ClearArithmeticFaults();
    return false;
}

}  // namespace fluvane
