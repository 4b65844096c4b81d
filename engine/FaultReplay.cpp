/*
 * Replays engine steps operation by operation in TCheckedExtended, where every operation checks
 * the flags and throws, and every value a step keeps in a double goes through Stored, so that
 * rounding is checked too. Local helpers cover powers, die geometry, the fluid model and one
 * Runge–Kutta–Gill step. The public Replay functions combine these helpers in the order their
 * steps use. Functions that fill a TFlowSolution take it by value and return the filled copy.
 */
#include "engine/FaultReplay.h"

#include <cmath>
#include <cstdint>

#include "engine/CheckedExtended.h"
#include "engine/DieProfile.h"
#include "engine/StepsForTests.h"

namespace fluvane {

namespace {

using X = TCheckedExtended;

// ---- Power

bool IsWholeNumber(X exponent) {
    // With an infinite exponent, inf − inf is an invalid operation, so this checked subtraction
    // throws EInvalidOp.
    if (std::isinf(exponent.Value())) return (exponent - exponent).Value() == 0;
    // rint leaves a whole number unchanged. A NaN compares unequal, so it counts as not whole.
    return std::rint(exponent.Value()) == exponent.Value();
}

X IntegerPowerOf(X base, std::int32_t k) {
    // The magnitude is taken in unsigned arithmetic, so k = −2^31 gives m = 2^31 without signed
    // overflow.
    std::uint32_t m = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
    if (m == 0) return 1;
    X result = 1;
    X p = base;
    // Square-and-multiply from the lowest bit. The loop breaks after the last multiplication, so p
    // is not squared once more, which could overflow and throw although the result never uses it.
    // For example, k = 5 (101) gives result = b, then p = b², then p = b⁴, then result = b·b⁴.
    for (;;) {
        const bool bit = (m & 1u) != 0;
        m >>= 1;
        if (bit) {
            result = result * p;
            if (m == 0) break;
        }
        p = p * p;
    }
    // A negative k takes the reciprocal of the positive power. A zero base therefore throws
    // EZeroDivide at 1/0, and an overflowing power throws before it can become 0.
    if (k < 0) result = X(1) / result;
    return result;
}

constexpr long double kLargestIntegerExponent = 2147483647.0L;

X PowerOf(X base, X exponent) {
    // x^0 is 1 for any base, with no operation at all.
    if (exponent.Value() == 0) return 1;
    // 0^y for y > 0 is 0, which avoids taking ln 0.
    if (base.Value() == 0 && exponent.Value() > 0) return 0;
    // Whole exponents go through multiplication, so a negative base works. Other exponents use
    // exp(y·ln x), where a negative base makes Log throw EInvalidOp and a zero base makes it throw
    // EZeroDivide.
    if (IsWholeNumber(exponent) && std::fabs(exponent.Value()) <= kLargestIntegerExponent) {
        return IntegerPowerOf(base, static_cast<std::int32_t>(std::lrint(exponent.Value())));
    }
    const X logarithm = Log(base);
    return Exp(exponent * logarithm);
}

// ---- Die profile

X CavityAreaAt(const TAnalysisParameters& p, double x) {
    const X b = X(1) - X(x) / X(p.dieWidth);
    return PowerOf(b, p.taperFactor) * X(p.entranceArea);
}

X CheckedSlotLengthAt(const TAnalysisParameters& p, double x) {
    const X W = p.dieWidth, Lin = p.entranceSlotLength, Lend = p.endSlotLength;
    const X difference = Lin - Lend;
    const X fraction = (W - X(x)) / W;
    return Lend + difference * fraction;
}

// ---- Fluid model

X PowerLawConsistencyOf(const TAnalysisParameters& p) {
    const X n = p.powerLawIndex;
    // K = μref / γ̇ref^(n−1). For example, n = 1 gives an exponent of 0, a power of 1 and K =
    // μref.
    const X power = PowerOf(p.referenceShearRate, n - X(1));
    return X(p.referenceViscosity) / power;
}

X CavityShearRate(const TAnalysisParameters& p, const TFlowSolution& s, int i) {
    const X flow = X(s.Q[i]) * X(p.frictionShapeFactor);
    // The shear rate is Q·f/(2A·Dh). A zero A or Dh makes the division fault.
    const X section = (X(2) * X(s.A[i])) * X(s.Dh[i]);
    return flow / section;
}

X GapSquared(const TFlowSolution& s, int i) { return X(s.H[i]) * X(s.H[i]); }

// ---- Manifold equations

void ManifoldDerivativesOf(const TManifoldConstants& c, const TSegmentProperties& segment, TStateVector& dydx,
                           const TStateVector& y) {
    const X H = segment.H, Ls = segment.Ls, VISc = segment.VISc, A = segment.A, Pe = segment.Pe;
    const X Q = y[0], P = y[1];

    const X stressFactor = X(c.inverseK) * (H / X(2));
    const X pressureOverLength = P / Ls;
    const X s = stressFactor * pressureOverLength;
    // A negative s with a non-whole 1/n goes through Log and throws EInvalidOp.
    const X r = PowerOf(s, c.inverseN);
    const X gapFactor = (X(c.slotFlowFactor) * (H * H)) / X(2);
    // dQ/dx is stored first, and the inertia term reads that stored double, as the step does.
    dydx[0] = (r * gapFactor).Stored();

    const X momentum = ((-X(c.density) * X(c.inertiaShapeFactor)) * X(2)) * Q;
    const X areaSquared = A * A;
    const X inertia = ((momentum / areaSquared) * X(dydx[0])) * X(0.1L);
    const X wallDrag = (((VISc * Q) * Pe) * Pe) * X(c.frictionShapeFactor);
    const X volumeFactor = ((X(8) * A) * A) * A;
    const X friction = wallDrag / volumeFactor;
    dydx[1] = (inertia - friction).Stored();
}

// One Gill stage's update of y and q from k; the coefficients as the step has them.
void GillStage(TStateVector& y, TStateVector& q, const TStateVector& k, int j, long double yFactor,
               long double qFactor, long double kFactor) {
    // y += a·(k − q), then q = b·q + c·k, with a, b and c supplied by the caller.
    const X change = X(yFactor) * (X(k[j]) - X(q[j]));
    y[j] = (X(y[j]) + change).Stored();
    const X carried = X(qFactor) * X(q[j]);
    const X added = X(kFactor) * X(k[j]);
    q[j] = (carried + added).Stored();
}

void RungeKuttaGillStepOf(const TManifoldConstants& c, const TSegmentProperties& segment, int count,
                          TStateVector& y, double x, double h) {
    // The arrays start at zero, and only the first count entries are touched.
    TStateVector d{}, k{}, q{};
    const X hl = h;

    // First stage: y += k/2 and q = k.
    ManifoldDerivativesOf(c, segment, d, y);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * X(d[j])).Stored();
        y[j] = (X(y[j]) + X(0.5L) * X(k[j])).Stored();
        q[j] = k[j];
    }

    (void)(X(0.5L) * hl + X(x)).Stored();  // the midpoint, which the equations do not read
    ManifoldDerivativesOf(c, segment, d, y);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * X(d[j])).Stored();
        GillStage(y, q, k, j, 0.29289321881L, 0.12132034356L, 0.58578643763L);
    }

    ManifoldDerivativesOf(c, segment, d, y);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * X(d[j])).Stored();
        GillStage(y, q, k, j, 1.7071067812L, -4.1213203436L, 3.4142135624L);
    }

    (void)(X(x) + hl).Stored();  // the end of the segment, likewise
    ManifoldDerivativesOf(c, segment, d, y);
    for (int j = 0; j < count; ++j) {
        k[j] = (hl * X(d[j])).Stored();
        // Last stage: y = (k/6 + y) − q/3, summed in the step's order.
        const X sixth = X(k[j]) / X(6) + X(y[j]);
        const X third = X(q[j]) / X(3);
        y[j] = (sixth - third).Stored();
    }
}

}  // namespace

// Value, not Stored, because the step keeps the long double result.
long double ReplayPower(long double base, long double exponent) { return PowerOf(base, exponent).Value(); }

double ReplayCavityArea(const TAnalysisParameters& parameters, double x) {
    return CavityAreaAt(parameters, x).Stored();
}

double ReplaySlotLength(const TAnalysisParameters& parameters, double x) {
    return CheckedSlotLengthAt(parameters, x).Stored();
}

double ReplaySegmentLength(const TAnalysisParameters& parameters) {
    return (X(parameters.dieWidth) / X(kSegmentCount)).Stored();
}

TFlowSolution ReplayDieProfile(const TAnalysisParameters& p, TFlowSolution s) {
    for (int i = 1; i <= kSegmentCount; ++i) {
        // The same order as ProfileStation. A and Ls read the stored x, and Dh reads the stored A
        // and Pe.
        s.x[i] = ((X(i - 1) * X(p.dieWidth)) / X(kSegmentCount)).Stored();
        s.A[i] = CavityAreaAt(p, s.x[i]).Stored();
        s.Ls[i] = CheckedSlotLengthAt(p, s.x[i]).Stored();
        s.Pe[i] = (Sqrt(X(s.A[i]) / X(p.entranceArea)) * X(p.entrancePerimeter)).Stored();
        s.Dh[i] = ((X(4) * X(s.A[i])) / X(s.Pe[i])).Stored();
        s.H[i] = p.slotGap;
    }
    return s;
}

long double ReplayPowerLawConsistency(const TAnalysisParameters& parameters) {
    return PowerLawConsistencyOf(parameters).Value();
}

TFlowSolution ReplayInitialShearAndViscosity(const TAnalysisParameters& p, TFlowSolution s) {
    const X n = p.powerLawIndex;
    const X Qin = p.inletFlowRate;
    const X K = PowerLawConsistencyOf(p);
    // A fault in W/50 throws here, as it would in the step.
    const X dx = ReplaySegmentLength(p);
    for (int i = 1; i <= kSegmentCount; ++i) {
        // The flow starts out falling linearly with an even outflow at every station. For example,
        // Qin = 50 gives Q[1] = 50, Q[50] = 1 and DelQ = 1.
        s.Q[i] = (Qin - (Qin / X(kSegmentCount)) * X(i - 1)).Stored();
        s.DelQ[i] = (Qin / X(kSegmentCount)).Stored();
        s.SRc[i] = CavityShearRate(p, s, i).Stored();
        const X slotFlow = (X(s.DelQ[i]) / dx) * X(6);
        s.SRs[i] = (slotFlow / GapSquared(s, i)).Stored();
        // A zero shear rate with n < 1 throws EZeroDivide, through 1/0 when n − 1 is whole and
        // through ln 0 otherwise.
        s.VISc[i] = (K * PowerOf(s.SRc[i], n - X(1))).Stored();
        s.VISs[i] = (K * PowerOf(s.SRs[i], n - X(1))).Stored();
    }
    return s;
}

TFlowSolution ReplayUpdateShearAndViscosity(const TAnalysisParameters& p, TFlowSolution s) {
    const X n = p.powerLawIndex;
    const X K = PowerLawConsistencyOf(p);
    const X dx = ReplaySegmentLength(p);
    const X factorNumerator = X(3) * n + X(1);
    const X factorDenominator = X(4) * n;
    // ((3n+1)/(4n))^n is computed once, before the loop. For example, n = 1 gives 1.
    const X cavityViscosityFactor = PowerOf(factorNumerator / factorDenominator, n);
    for (int i = 1; i <= kSegmentCount; ++i) {
        // The last station's outflow is its whole Q[50], copied without arithmetic.
        s.DelQ[i] = i < kSegmentCount ? (X(s.Q[i]) - X(s.Q[i + 1])).Stored() : s.Q[kSegmentCount];
        // Fabs keeps the shear rates positive when the flow reverses, and raises nothing.
        s.SRc[i] = Fabs(CavityShearRate(p, s, i)).Stored();
        const X slotFactor = (X(2) * n + X(1)) / n;
        const X flowPerWidth = (X(2) * X(s.DelQ[i])) / dx;
        const X slotRate = slotFactor * flowPerWidth;
        s.SRs[i] = Fabs(slotRate / GapSquared(s, i)).Stored();
        s.VISc[i] = (cavityViscosityFactor * (K * PowerOf(s.SRc[i], n - X(1)))).Stored();
        s.VISs[i] = (K * PowerOf(s.SRs[i], n - X(1))).Stored();
    }
    return s;
}

TManifoldConstants ReplayManifoldConstants(const TAnalysisParameters& p) {
    TManifoldConstants c;
    c.n = p.powerLawIndex;
    const X n = c.n;
    // 1/K is formed directly as γ̇ref^(n−1)/μref rather than by dividing 1 by K.
    c.inverseK = (PowerOf(p.referenceShearRate, n - X(1)) / X(p.referenceViscosity)).Value();
    c.inverseN = (X(1) / n).Value();
    // The factor is negative for n > 0, so dQ/dx < 0 whenever r > 0.
    c.slotFlowFactor = (-n / (X(2) * n + X(1))).Value();
    c.frictionShapeFactor = p.frictionShapeFactor;
    c.inertiaShapeFactor = p.inertiaShapeFactor;
    c.density = p.density;
    return c;
}

TFlowSolution ReplaySweepStations(const TAnalysisParameters& p, TFlowSolution s) {
    const double dx = ReplaySegmentLength(p);
    const TManifoldConstants constants = ReplayManifoldConstants(p);
    // Marches along the cavity: the Q and P of station i feed the step over segment i, and its
    // result becomes station i + 1, up to 51. A fault throws before any later station changes.
    for (int i = 1; i <= kSegmentCount; ++i) {
        TStateVector y{};
        y[0] = s.Q[i];
        y[1] = s.P[i];
        RungeKuttaGillStepOf(constants, SegmentAtStation(s, i), 2, y, s.x[i], dx);
        s.Q[i + 1] = y[0];
        s.P[i + 1] = y[1];
    }
    return s;
}

double ReplayFirstGuessEntrancePressure(const TFlowSolution& s, double dx) {
    const X H = s.H[1];
    const X flowPerWidth = X(s.DelQ[1]) / X(dx);
    const X viscosityTerm = X(12) * X(s.VISs[1]);
    const X numerator = flowPerWidth * viscosityTerm;
    const X gapCubed = (H * H) * H;
    // t is stored as a double before it is multiplied by Ls, matching the step's rounding.
    const double t = (numerator / gapCubed).Stored();
    return (X(t) * X(s.Ls[1])).Stored();
}

double ReplaySecantEntrancePressure(double surplusRemainder, double surplusPressure, double deficitRemainder,
                                    double deficitPressure) {
    // The root of the line through both points, P = −intercept/slope. For example, (P = 10, R = 2)
    // and (P = 8, R = −2) give slope 2, intercept −18 and P = 9. Equal pressures make the slope
    // division fault.
    const X rise = X(surplusRemainder) - X(deficitRemainder);
    const X run = X(surplusPressure) - X(deficitPressure);
    const double slope = (rise / run).Stored();
    const double intercept = (X(surplusRemainder) - X(slope) * X(surplusPressure)).Stored();
    return (-X(intercept) / X(slope)).Stored();
}

long double ReplayRemainderRatio(double remainder, long double inletFlowRate) {
    return (X(remainder) / X(inletFlowRate)).Value();
}

double ReplaySteppedEntrancePressure(double pressure, double initialEntrancePressure, double stepFraction,
                                     bool upward) {
    // The step is the fraction of the first entrance pressure, added or subtracted.
    const X step = X(initialEntrancePressure) * X(stepFraction);
    return (upward ? X(pressure) + step : X(pressure) - step).Stored();
}

TFlowSolution ReplayUniformity(const TAnalysisParameters& p, TFlowSolution s) {
    const X evenShare = X(p.inletFlowRate) / X(kSegmentCount);
    // QDiff is the percentage deviation from the even share. For example, DelQ = 1.1 with a share
    // of 1 gives about 10.
    for (int i = 1; i <= kSegmentCount; ++i) s.QDiff[i] = (((X(s.DelQ[i]) / evenShare) - X(1)) * X(100)).Stored();
    X sum = 0;
    // Summed from station 1 upwards, the step's order.
    for (int i = 1; i <= kSegmentCount; ++i) sum = sum + X(s.DelQ[i]);
    const double mean = (sum / X(kSegmentCount)).Stored();
    s.outflowStdDev = ReplayStandardDeviation(kSegmentCount, s.DelQ.data(), mean);
    // A zero mean with σ = 0 is 0/0 here and throws EInvalidOp.
    s.uniformity = (X(1) - X(s.outflowStdDev) / X(mean)).Stored();
    return s;
}

double ReplayStandardDeviation(int count, const double* values, double mean) {
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
        const X deviation = X(values[i]) - X(mean);
        // The running sum is rounded to a double after each station, as the step keeps it.
        sum = (X(sum) + deviation * deviation).Stored();
    }
    // Population divisor. A count of 0 is 0/0 and throws EInvalidOp.
    return Sqrt(X(sum) / X(count)).Stored();
}

}  // namespace fluvane
