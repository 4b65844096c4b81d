#include "engine/ManifoldEquations.h"

#include <cassert>
#include <type_traits>

#include "engine/DieProfile.h"
#include "engine/FaultReplay.h"
#include "engine/FaultReplayScope.h"
#include "engine/FloatingPointFaults.h"
#include "engine/Power.h"
#include "engine/StepArithmetic.h"
#include "engine/StepsForTests.h"

namespace fluvane {

namespace {

using X = TCheckedExtended;

// The formulas over the step's number type (StepArithmetic.h).

template <class Real>
TManifoldConstants ManifoldConstantsOf(const TAnalysisParameters& p) {
    TManifoldConstants c;
    c.n = p.powerLawIndex;
    const Real n = c.n;
    c.inverseK = ValueOf(PowerWithinStep<Real>(p.referenceShearRate, n - 1) / p.referenceViscosity);
    c.inverseN = ValueOf(1 / n);
    c.slotFlowFactor = ValueOf(-n / (2 * n + 1));
    c.frictionShapeFactor = p.frictionShapeFactor;
    c.inertiaShapeFactor = p.inertiaShapeFactor;
    c.density = p.density;
    return c;
}

// The parts of the equations that do not depend on Q and P, each as the
// equations form it.
template <class Real>
struct TTermFormulas {
    const TManifoldConstants& c;
    const TSegmentProperties& segment;

    Real StressFactor() const { return c.inverseK * (Real(segment.H) / 2); }  // inverseK · (H / 2)
    double Ls() const { return segment.Ls; }
    Real GapFactor() const {  // (slotFlowFactor · H²) / 2
        const Real H = segment.H;
        return (c.slotFlowFactor * (H * H)) / 2;
    }
    Real InertiaFactor() const { return (-Real(c.density) * c.inertiaShapeFactor) * 2; }  // (−ρ · α) · 2
    Real AreaSquared() const { return Real(segment.A) * segment.A; }
    double VISc() const { return segment.VISc; }
    double Pe() const { return segment.Pe; }
    double FrictionShapeFactor() const { return static_cast<double>(c.frictionShapeFactor); }  // λ
    Real VolumeFactor() const {  // ((8 · A) · A) · A
        const Real A = segment.A;
        return ((8 * A) * A) * A;
    }
};

// The step forms the terms once per segment. The replay forms each where the
// equations use it (TTermFormulas<X>), to meet their faults in the equations'
// order. The inputs that are doubles stay doubles: the same values, and
// cheaper to load than extended ones.
class TSegmentTerms {
public:
    TSegmentTerms() = default;
    explicit TSegmentTerms(const TTermFormulas<long double>& f)
        : stressFactor_(f.StressFactor()), Ls_(f.Ls()), gapFactor_(f.GapFactor()), inertiaFactor_(f.InertiaFactor()),
          areaSquared_(f.AreaSquared()), VISc_(f.VISc()), Pe_(f.Pe()),
          frictionShapeFactor_(f.FrictionShapeFactor()), volumeFactor_(f.VolumeFactor()) {}

    long double StressFactor() const { return stressFactor_; }
    double Ls() const { return Ls_; }
    long double GapFactor() const { return gapFactor_; }
    long double InertiaFactor() const { return inertiaFactor_; }
    long double AreaSquared() const { return areaSquared_; }
    double VISc() const { return VISc_; }
    double Pe() const { return Pe_; }
    double FrictionShapeFactor() const { return frictionShapeFactor_; }
    long double VolumeFactor() const { return volumeFactor_; }

private:
    long double stressFactor_;
    double Ls_;
    long double gapFactor_;
    long double inertiaFactor_;
    long double areaSquared_;
    double VISc_;
    double Pe_;
    double frictionShapeFactor_;
    long double volumeFactor_;
};

TSegmentTerms TermsOf(const TManifoldConstants& c, const TSegmentProperties& segment) {
    return TSegmentTerms(TTermFormulas<long double>{c, segment});
}

// dQ/dx: the power-law flow per unit width that the cavity pressure drives
// through the slot. dP/dx: the momentum change of the slowing cavity flow
// (dyn/cm² per cm, hence the 0.1 to Pa/cm) minus viscous friction. Each is
// rounded to a double, and dP/dx uses dQ/dx so rounded.
template <class Real, class Terms, class SlotFlowPower>
[[gnu::always_inline]] inline void Derivatives(const Terms& t, const SlotFlowPower& slotFlowPower, Real Q, Real P,
                                              double& dQdx, double& dPdx) {
    const Real stressFactor = t.StressFactor();
    const Real pressureOverLength = P / t.Ls();
    const Real s = stressFactor * pressureOverLength;  // slot wall shear stress over K
    const Real flowPerStress = slotFlowPower.Of(s);
    const Real gapFactor = t.GapFactor();
    dQdx = Stored(flowPerStress * gapFactor);

    const Real momentum = t.InertiaFactor() * Q;
    const Real areaSquared = t.AreaSquared();
    const Real inertia = ((momentum / areaSquared) * dQdx) * 0.1L;
    const Real wallDrag = (((t.VISc() * Q) * t.Pe()) * t.Pe()) * t.FrictionShapeFactor();
    const Real volumeFactor = t.VolumeFactor();
    const Real friction = wallDrag / volumeFactor;
    dPdx = Stored(inertia - friction);
}

// The midpoint and the end of the segment are not read by the equations, but
// rounding them to doubles can overflow, a fault of the step all the same.
inline void KeepForItsFaults(double value) { asm volatile("" : : "m"(value)); }

// One segment's step as a lane of GillSteps: the segment's terms, its sweep's
// power and step, and the state carried across it.
template <class TState, class Terms, class SlotFlowPower>
struct TGillLane {
    const Terms* terms;
    const SlotFlowPower* slotFlowPower;
    TState* y;
    double x;
    double h;
};

template <class Real, int Lanes, class Lane, class TState>
[[gnu::always_inline]] inline void EvaluateDerivatives(const std::array<Lane, Lanes>& lanes, TState (&d)[Lanes]) {
    for (int l = 0; l < Lanes; ++l) {
        const TState& y = *lanes[l].y;
        Derivatives<Real>(*lanes[l].terms, *lanes[l].slotFlowPower, y[0], y[1], d[l][0], d[l][1]);
    }
}

// One Gill stage's update of y and q from k.
template <class Real>
[[gnu::always_inline]] inline void GillStage(double& y, double& q, double k, long double yFactor, long double qFactor,
                                            long double kFactor) {
    const Real change = yFactor * (Real(k) - q);
    y = Stored(y + change);
    const Real carried = qFactor * Real(q);
    const Real added = kFactor * Real(k);
    q = Stored(carried + added);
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
template <class Real, int Lanes, class Lane, class TCount>
inline void GillSteps(const std::array<Lane, Lanes>& lanes, TCount count) {
    using TState = std::remove_reference_t<decltype(*lanes[0].y)>;
    TState d[Lanes]{}, k[Lanes]{}, q[Lanes]{};
    Real hl[Lanes];
    for (int l = 0; l < Lanes; ++l) hl[l] = lanes[l].h;

    EvaluateDerivatives<Real, Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = Stored(hl[l] * d[l][j]);
            y[j] = Stored(y[j] + 0.5L * Real(k[l][j]));
            q[l][j] = k[l][j];
        }
        KeepForItsFaults(Stored(0.5L * hl[l] + lanes[l].x));
    }

    EvaluateDerivatives<Real, Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = Stored(hl[l] * d[l][j]);
            GillStage<Real>(y[j], q[l][j], k[l][j], 0.29289321881L, 0.12132034356L, 0.58578643763L);
        }
    }

    EvaluateDerivatives<Real, Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = Stored(hl[l] * d[l][j]);
            GillStage<Real>(y[j], q[l][j], k[l][j], 1.7071067812L, -4.1213203436L, 3.4142135624L);
        }
        KeepForItsFaults(Stored(Real(lanes[l].x) + hl[l]));
    }

    EvaluateDerivatives<Real, Lanes>(lanes, d);
    for (int l = 0; l < Lanes; ++l) {
        TState& y = *lanes[l].y;
        for (int j = 0; j < count; ++j) {
            k[l][j] = Stored(hl[l] * d[l][j]);
            const Real sixth = Real(k[l][j]) / 6 + y[j];
            const Real third = Real(q[l][j]) / 3;
            y[j] = Stored(sixth - third);
        }
    }
}

using TQandP = std::array<double, 2>;
using TSweepLane = TGillLane<TQandP, TSegmentTerms, TFixedExponentPower>;

// The 50 steps of Lanes sweeps, each from its Q[1] and P[1], lane by lane as
// SweepStations takes them.
template <int Lanes>
void SweepLanes(const std::array<const TSweepConstants*, Lanes>& constants,
                const std::array<TFlowSolution*, Lanes>& solutions) {
    constexpr std::integral_constant<int, 2> kQandP;
    for (int i = 1; i <= kSegmentCount; ++i) {
        TQandP y[Lanes];
        TSegmentTerms terms[Lanes];
        std::array<TSweepLane, Lanes> lanes;
        for (int l = 0; l < Lanes; ++l) {
            const TFlowSolution& s = *solutions[l];
            y[l] = {s.Q[i], s.P[i]};
            terms[l] = TermsOf(constants[l]->equations, SegmentAtStation(s, i));
            lanes[l] = {&terms[l], &constants[l]->slotFlowPower, &y[l], s.x[i], constants[l]->dx};
        }
        GillSteps<long double, Lanes>(lanes, kQandP);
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
    TManifoldConstants c = ManifoldConstantsOf<long double>(parameters);
    asm volatile("" : : "m"(c) : "memory");
    RaiseOnArithmeticFault();
    return c;
}

TSweepConstants FormSweepConstants(const TAnalysisParameters& parameters) {
    const double dx = SegmentLength(parameters);
    const TManifoldConstants equations = MakeManifoldConstants(parameters);
    return {dx, equations, TFixedExponentPower(equations.inverseN)};
}

void ManifoldDerivatives(const TManifoldConstants& c, const TSegmentProperties& segment,
                         TStateVector& dydx, TStateVector y, double /*x*/) {
    Derivatives<long double>(TermsOf(c, segment), TFixedExponentPower(c.inverseN), y[0], y[1], dydx[0], dydx[1]);
}

void RungeKuttaGillStep(const TManifoldConstants& constants, const TSegmentProperties& segment,
                        int count, TStateVector& y, double x, double h) {
    const TSegmentTerms terms = TermsOf(constants, segment);
    const TFixedExponentPower slotFlowPower(constants.inverseN);
    using TLane = TGillLane<TStateVector, TSegmentTerms, TFixedExponentPower>;
    GillSteps<long double, 1>(std::array<TLane, 1>{{{&terms, &slotFlowPower, &y, x, h}}}, count);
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

TManifoldConstants ReplayManifoldConstants(const TAnalysisParameters& parameters) {
    return ManifoldConstantsOf<X>(parameters);
}

TFlowSolution ReplaySweepStations(const TAnalysisParameters& p, TFlowSolution s) {
    const double dx = ReplaySegmentLength(p);
    const TManifoldConstants constants = ReplayManifoldConstants(p);
    const TCheckedPower slotFlowPower{constants.inverseN};
    using TLane = TGillLane<TQandP, TTermFormulas<X>, TCheckedPower>;
    constexpr std::integral_constant<int, 2> kQandP;
    for (int i = 1; i <= kSegmentCount; ++i) {
        TQandP y{s.Q[i], s.P[i]};
        const TSegmentProperties segment = SegmentAtStation(s, i);
        const TTermFormulas<X> terms{constants, segment};
        GillSteps<X, 1>(std::array<TLane, 1>{{{&terms, &slotFlowPower, &y, s.x[i], dx}}}, kQandP);
        s.Q[i + 1] = y[0];
        s.P[i + 1] = y[1];
    }
    return s;
}

}  // namespace fluvane
