#include "model/ReducedCarreauYasuda.h"

#include "model/BinomialSeries.h"

#include <boost/math/quadrature/gauss.hpp>

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <tuple>
#include <utility>

namespace fluvane::model {

namespace {

// The table runs up to t = e^30 or x = e^150, whichever comes first, and at least
// to where x^−a ≤ 1/10, where the series above the knee converge fast.
constexpr double kTopLnStress = 30;
constexpr double kTopLnRate = 150;
const double kKneeClearance = std::log(10.0);
// A floor on the step in ln t: only a flow curve that nearly levels off (a local
// power-law index below about 0.02) asks for less, and gets a coarser table.
constexpr double kSmallestStep = 2e-3;

// The curve and its first two derivatives at x = e^u.
struct TCurvePoint {
    double x = 0, t = 0;
    double slope = 0;     // dt/dx
    double bend = 0;      // x·d²t/dx²
    double thinning = 0;  // τ_p = (1 − β)·x·(1 + x^a)^p, the shear-thinning part of t

    // n_loc = d ln t / d ln x and its derivative along ln x.
    double LocalIndex() const { return x * slope / t; }
    double LocalIndexSlope() const
    {
        const double k = LocalIndex();
        return k * (1 - k) + x * bend / t;
    }
};

TCurvePoint CurveAt(const TCarreauYasudaShape& shape, double p, double u)
{
    // B = (1 + y)^p and r = 1/(1 + y), y = x^a, from y below the knee and from
    // 1/y above it, so that neither overflows.
    const double au = shape.a * u;
    double B, r;
    if (au <= 0) {
        const double y = std::exp(au);
        B = std::exp(p * std::log1p(y));
        r = 1 / (1 + y);
    } else {
        const double w = std::exp(-au);
        B = std::exp(p * (au + std::log1p(w)));
        r = w / (1 + w);
    }
    const double share = 1 - shape.beta;
    const double rising = shape.n + (1 - shape.n) * r;  // (1 + n·y)/(1 + y)
    TCurvePoint point;
    point.x = std::exp(u);
    point.thinning = share * point.x * B;
    point.t = shape.beta * point.x + point.thinning;
    point.slope = shape.beta + share * B * rising;
    point.bend = share * shape.a * B * (1 - r) * ((p - 1) * rising + shape.n);
    return point;
}

// ln x at which ln t(x) = lnT, by Newton's method from a guess (d ln t/d ln x > 0).
double LnRateAt(const TCarreauYasudaShape& shape, double p, double lnT, double u)
{
    for (int iteration = 0; iteration < 100; ++iteration) {
        const TCurvePoint point = CurveAt(shape, p, u);
        const double step = (std::log(point.t) - lnT) / point.LocalIndex();
        u -= step;
        if (std::abs(step) <= 1e-15 * std::max(1.0, std::abs(u))) break;
    }
    return u;
}

// Reversion of u = v·(1 + α1·v^a + α2·v^2a + α3·v^3a) into v = u·(1 + δ1·ζ + δ2·ζ² + δ3·ζ³), ζ = u^a.
std::array<double, 4> Reverted(double alpha1, double alpha2, double alpha3, double a)
{
    const double delta1 = -alpha1;
    const double delta2 = (1 + a) * alpha1 * alpha1 - alpha2;
    const double delta3 =
        -((3 * a + 2) * (a + 1) * alpha1 * alpha1 * alpha1 - 2 * (3 * a + 2) * alpha1 * alpha2 + 2 * alpha3) / 2;
    return {1, delta1, delta2, delta3};
}

double Series(const std::array<double, 4>& c, double z) { return c[0] + z * (c[1] + z * (c[2] + z * c[3])); }

// The largest growth rate |c_k|^(1/k) of a series' coefficients: its terms shrink
// like (R·z)^k.
double GrowthRate(const std::array<double, 4>& c)
{
    double R = 0;
    for (int k = 1; k < 4; ++k) R = std::max(R, std::pow(std::abs(c[k] / c[0]), 1.0 / k));
    return R;
}

// ∫₀ˣ of ξ·t·t' and ξ·t²·t' from the integrals of the stress powers (by parts):
//   ∫ ξ t t' dξ  = x t²/2 − ½ [β² x³/3 + 2β J1 + J2]
//   ∫ ξ t² t' dξ = x t³/3 − ⅓ [β³ x⁴/4 + 3β² K1 + 3β K2 + K3]
// with J1 = ∫ξτ_p, J2 = ∫τ_p², K1 = ∫ξ²τ_p, K2 = ∫ξτ_p², K3 = ∫τ_p³ (τ_p the thinning part).
struct TStressPowerIntegrals {
    double J1 = 0, J2 = 0, K1 = 0, K2 = 0, K3 = 0;
};

std::pair<double, double> WallIntegralsByParts(const TCurvePoint& point, double beta, const TStressPowerIntegrals& I)
{
    // β·x ≤ t keeps every term within x·t³, even where x⁴ alone would overflow.
    const double x = point.x, t = point.t, bx = beta * x;
    const double slot = x * t * t / 2 - (bx * bx * x / 3 + 2 * beta * I.J1 + I.J2) / 2;
    const double cavity =
        x * t * t * t / 3 - (bx * bx * bx * x / 4 + 3 * beta * beta * I.K1 + 3 * beta * I.K2 + I.K3) / 3;
    return {slot, cavity};
}

// ∫₀ˣ of the two wall-stress integrands and the five stress powers, grown from
// node to node.
struct TRunningIntegrals {
    double slot = 0, cavity = 0;
    TStressPowerIntegrals powers;
};

// Adds the integrals from ln x = uFrom to uTo by 10-point Gauss–Legendre in
// ln x (integrands times dx = x·du), exact to rounding over a table step.
void AccumulateOverStep(const TCarreauYasudaShape& shape, double p, double uFrom, double uTo, TRunningIntegrals& sums)
{
    using TGauss = boost::math::quadrature::gauss<double, 10>;
    const double centre = (uTo + uFrom) / 2, half = (uTo - uFrom) / 2;
    for (std::size_t i = 0; i < TGauss::abscissa().size(); ++i) {
        for (double sign : {-1.0, 1.0}) {
            if (sign < 0 && TGauss::abscissa()[i] == 0) continue;
            const TCurvePoint q = CurveAt(shape, p, centre + sign * half * TGauss::abscissa()[i]);
            const double w = half * TGauss::weights()[i] * q.x, tp = q.thinning;
            sums.slot += w * q.x * q.t * q.slope;
            sums.cavity += w * q.x * q.t * q.t * q.slope;
            sums.powers.J1 += w * q.x * tp;
            sums.powers.J2 += w * tp * tp;
            sums.powers.K1 += w * q.x * q.x * tp;
            sums.powers.K2 += w * q.x * tp * tp;
            sums.powers.K3 += w * tp * tp * tp;
        }
    }
}

}  // namespace

TReducedCarreauYasuda::TReducedCarreauYasuda(TCarreauYasudaShape shape, double tableTolerance)
    : shape_(shape), p_((shape.n - 1) / shape.a)
{
    BuildLowSeries();
    BuildTables(tableTolerance);
}

// Below the knee, with α_k = (1 − β)·C(p, k):
//   t = x·(1 + α1 y + α2 y² + α3 y³),   x = t·(1 + d1 z + d2 z² + d3 z³)   (y = x^a, z = t^a)
//   Ŝ = t·[1/3 + d1 z/(3+a) + d2 z²/(3+2a) + d3 z³/(3+3a)]
//   Ĉ = t·[1 + 4 d1 z/(4+a) + 4 d2 z²/(4+2a) + 4 d3 z³/(4+3a)]
void TReducedCarreauYasuda::BuildLowSeries()
{
    const double share = 1 - shape_.beta, a = shape_.a, p = p_;
    const double alpha1 = share * p, alpha2 = share * p * (p - 1) / 2, alpha3 = share * p * (p - 1) * (p - 2) / 6;
    const std::array<double, 4> d = Reverted(alpha1, alpha2, alpha3, a);
    low_.rate = d;
    low_.slot = {1.0 / 3, d[1] / (3 + a), d[2] / (3 + 2 * a), d[3] / (3 + 3 * a)};
    low_.cavity = {1, 4 * d[1] / (4 + a), 4 * d[2] / (4 + 2 * a), 4 * d[3] / (4 + 3 * a)};
    low_.cavityInverse = Reverted(low_.cavity[1], low_.cavity[2], low_.cavity[3], a);
}

void TReducedCarreauYasuda::BuildTables(double tableTolerance)
{
    const TCarreauYasudaShape& shape = shape_;
    const double beta = shape.beta, share = 1 - beta, p = p_;

    // Where the series below the knee, truncated after z³, are within a tenth of
    // the tolerance: their next term is about (R·z)⁴.
    const double R = std::max({GrowthRate(low_.rate), GrowthRate(low_.slot), GrowthRate(low_.cavity),
                               GrowthRate(low_.cavityInverse), 1e-3});
    const double zLow = std::min(0.1, std::pow(tableTolerance / 10, 0.25) / R);
    lnTLow_ = std::log(zLow) / shape.a;

    const double step = CalibratedStep(tableTolerance);

    // First node: integrals from the binomial series below the knee.
    double u = LnRateAt(shape, p, lnTLow_, lnTLow_ + std::log(Series(low_.rate, zLow)));
    TCurvePoint point = CurveAt(shape, p, u);
    TRunningIntegrals sums;
    sums.powers = {
        share * BinomialIntegralBelowKnee(2, p, shape.a, u),
        share * share * BinomialIntegralBelowKnee(2, 2 * p, shape.a, u),
        share * BinomialIntegralBelowKnee(3, p, shape.a, u),
        share * share * BinomialIntegralBelowKnee(3, 2 * p, shape.a, u),
        share * share * share * BinomialIntegralBelowKnee(3, 3 * p, shape.a, u),
    };
    std::tie(sums.slot, sums.cavity) = WallIntegralsByParts(point, beta, sums.powers);

    std::vector<std::array<double, 3>> rateNodes, slotNodes, cavityNodes;
    auto addNode = [&]() {
        const double x = point.x, t = point.t;
        const double k = point.LocalIndex(), kSlope = point.LocalIndexSlope();
        rateNodes.push_back({u, 1 / k, -kSlope / (k * k * k)});
        const double S = sums.slot / (t * t), rS = x / S;
        slotNodes.push_back({std::log(S), rS - 2, rS * (1 / k - rS + 2)});
        const double C = 4 * sums.cavity / (t * t * t), rC = 4 * x / C;
        cavityNodes.push_back({std::log(C), rC - 3, rC * (1 / k - rC + 3)});
    };
    addNode();

    // Each further node: its shear rate by Newton's method, the integrals over the step.
    double lnT = lnTLow_;
    for (int node = 1; !PastTop(lnT, u); ++node) {
        lnT = lnTLow_ + node * step;
        const double uPrevious = u;
        u = LnRateAt(shape, p, lnT, u + step / point.LocalIndex());
        AccumulateOverStep(shape, p, uPrevious, u, sums);
        point = CurveAt(shape, p, u);
        addNode();
    }
    lnXHigh_ = u;
    top_ = {u, sums.powers.J1, sums.powers.J2, sums.powers.K1, sums.powers.K2, sums.powers.K3};
    lnCLow_ = cavityNodes.front()[0];
    lnCHigh_ = cavityNodes.back()[0];

    lnRate_ = std::make_unique<TInterpolant>(std::move(rateNodes), lnTLow_, step);
    lnSlot_ = std::make_unique<TInterpolant>(std::move(slotNodes), lnTLow_, step);
    lnCavity_ = std::make_unique<TInterpolant>(std::move(cavityNodes), lnTLow_, step);
    lnTHigh_ = lnSlot_->domain().second;
    BuildInverseTable(step);
}

bool TReducedCarreauYasuda::PastTop(double lnT, double u) const
{
    return u >= kTopLnRate || (lnT >= kTopLnStress && shape_.a * u >= kKneeClearance);
}

// The step in ln t that keeps the table within a tenth of its tolerance.
// Quintic Hermite interpolation errs by h⁶·f⁽⁶⁾/46080 at most, and f⁽⁶⁾ is
// largest across the knee, where it grows with a and, since ln x bends over
// a range of ln t about n times narrower than its own, as n falls. Rather than
// guess it, the step is measured: ln x against ln t is tabulated alone (only
// Newton's method per node), its error at every midpoint is exact (ln t of the
// interpolated x is explicit), and the step shrinks until it holds (down to
// kSmallestStep).
double TReducedCarreauYasuda::CalibratedStep(double tableTolerance) const
{
    const double target = tableTolerance / 10;
    double step = std::min(0.25, 6 * std::pow(tableTolerance, 1.0 / 6) / std::max(1.0, shape_.a));
    for (int attempt = 0; attempt < 6; ++attempt) {
        std::vector<std::array<double, 3>> nodes;
        double lnT = lnTLow_, u = LnRateAt(shape_, p_, lnT, lnT);
        for (int node = 1;; ++node) {
            const TCurvePoint point = CurveAt(shape_, p_, u);
            const double k = point.LocalIndex();
            nodes.push_back({u, 1 / k, -point.LocalIndexSlope() / (k * k * k)});
            if (PastTop(lnT, u)) break;
            lnT = lnTLow_ + node * step;
            u = LnRateAt(shape_, p_, lnT, u + step / k);
        }
        const std::size_t intervals = nodes.size() - 1;
        const TInterpolant lnRate(std::move(nodes), lnTLow_, step);
        double error = 0;
        for (std::size_t i = 0; i < intervals; ++i) {
            const double middle = lnTLow_ + (i + 0.5) * step;
            const TCurvePoint point = CurveAt(shape_, p_, lnRate(middle));
            error = std::max(error, std::abs(std::log(point.t) - middle) / point.LocalIndex());
        }
        if (error <= target || step == kSmallestStep) return step;
        step = std::max(kSmallestStep, step * 0.9 * std::pow(target / error, 1.0 / 6));
    }
    return step;
}

// ln t against ln Ĉ at equal steps of ln Ĉ: each node's ln t by Newton's method on
// the forward table, its derivatives d ln t/d ln Ĉ = 1/c' and −c''/c'³ from the
// curve itself.
void TReducedCarreauYasuda::BuildInverseTable(double step)
{
    const std::size_t intervals = std::max<std::size_t>(1, std::ceil((lnCHigh_ - lnCLow_) / step));
    const double stepC = (lnCHigh_ - lnCLow_) / intervals;
    const auto [sLow, sHigh] = lnCavity_->domain();
    std::vector<std::array<double, 3>> nodes;
    double s = sLow;
    for (std::size_t j = 0; j <= intervals; ++j) {
        const double c = j == intervals ? lnCHigh_ : lnCLow_ + j * stepC;
        if (j == intervals) {
            s = sHigh;
        } else if (j > 0) {
            s += stepC / lnCavity_->prime(s);
            for (int iteration = 0; iteration < 50; ++iteration) {
                const double delta = ((*lnCavity_)(s) - c) / lnCavity_->prime(s);
                s = std::clamp(s - delta, sLow, sHigh);
                if (std::abs(delta) <= 1e-15 * std::max(1.0, std::abs(s))) break;
            }
        }
        const TCurvePoint point = CurveAt(shape_, p_, (*lnRate_)(s));
        const double k = point.LocalIndex();
        const double rC = 4 * point.x / std::exp(c);
        const double slope = rC - 3, bend = rC * (1 / k - rC + 3);
        nodes.push_back({s, 1 / slope, -bend / (slope * slope * slope)});
    }
    lnWallStress_ = std::make_unique<TInterpolant>(std::move(nodes), lnCLow_, stepC);
    lnCHigh_ = lnWallStress_->domain().second;
}

// Above the table: the stress-power integrals continue by their series in x^−a.
TReducedCarreauYasuda::TIntegrals TReducedCarreauYasuda::IntegralsAboveTable(double lnX) const
{
    const double share = 1 - shape_.beta, n = shape_.n, a = shape_.a, p = p_, from = top_.lnX;
    // The powers weighted by β only where β > 0: far up a power-law tail they
    // alone would overflow, and 0·∞ is not 0.
    const bool plateau = shape_.beta > 0;
    const TStressPowerIntegrals powers{
        plateau ? top_.J1 + share * BinomialIntegralAboveKnee(1 + n, p, a, from, lnX) : 0,
        top_.J2 + share * share * BinomialIntegralAboveKnee(2 * n, 2 * p, a, from, lnX),
        plateau ? top_.K1 + share * BinomialIntegralAboveKnee(2 + n, p, a, from, lnX) : 0,
        plateau ? top_.K2 + share * share * BinomialIntegralAboveKnee(1 + 2 * n, 2 * p, a, from, lnX) : 0,
        top_.K3 + share * share * share * BinomialIntegralAboveKnee(3 * n, 3 * p, a, from, lnX),
    };
    const auto [slot, cavity] = WallIntegralsByParts(CurveAt(shape_, p_, lnX), shape_.beta, powers);
    return {slot, cavity};
}

double TReducedCarreauYasuda::LnRateAboveTable(double lnT) const
{
    const double kTop = 1 / lnRate_->prime(lnTHigh_);
    return LnRateAt(shape_, p_, lnT, lnXHigh_ + (lnT - lnTHigh_) / kTop);
}

double TReducedCarreauYasuda::Viscosity(double x) const
{
    return shape_.beta + (1 - shape_.beta) * std::pow(1 + std::pow(x, shape_.a), p_);
}

double TReducedCarreauYasuda::Stress(double x) const
{
    if (x <= 0) return 0;
    return CurveAt(shape_, p_, std::log(x)).t;
}

double TReducedCarreauYasuda::ShearRate(double t) const
{
    if (t <= 0) return 0;
    const double lnT = std::log(t);
    if (lnT < lnTLow_) return t * Series(low_.rate, std::pow(t, shape_.a));
    if (lnT <= lnTHigh_) return std::exp((*lnRate_)(lnT));
    return std::exp(LnRateAboveTable(lnT));
}

double TReducedCarreauYasuda::SlotFlowFactor(double t) const
{
    if (t <= 0) return 0;
    const double lnT = std::log(t);
    if (lnT < lnTLow_) return t * Series(low_.slot, std::pow(t, shape_.a));
    if (lnT <= lnTHigh_) return std::exp((*lnSlot_)(lnT));
    return IntegralsAboveTable(LnRateAboveTable(lnT)).slot / (t * t);
}

double TReducedCarreauYasuda::ApparentShearRate(double t) const
{
    if (t <= 0) return 0;
    const double lnT = std::log(t);
    if (lnT < lnTLow_) return t * Series(low_.cavity, std::pow(t, shape_.a));
    if (lnT <= lnTHigh_) return std::exp((*lnCavity_)(lnT));
    return 4 * IntegralsAboveTable(LnRateAboveTable(lnT)).cavity / (t * t * t);
}

double TReducedCarreauYasuda::WallStress(double apparentShearRate) const
{
    if (apparentShearRate <= 0) return 0;
    const double lnC = std::log(apparentShearRate);
    if (lnC < lnCLow_) return apparentShearRate * Series(low_.cavityInverse, std::pow(apparentShearRate, shape_.a));
    if (lnC <= lnCHigh_) return std::exp((*lnWallStress_)(lnC));
    // Above the table, Newton's method along ln x on ln Ĉ(x), whose slope is
    // (4x/Ĉ − 3)·n_loc; ln Ĉ grows like ln x there.
    double u = lnXHigh_ + (lnC - lnCHigh_) * lnRate_->prime(lnTHigh_) / lnCavity_->prime(lnTHigh_);
    for (int iteration = 0; iteration < 100; ++iteration) {
        const TCurvePoint point = CurveAt(shape_, p_, u);
        const double C = 4 * IntegralsAboveTable(u).cavity / (point.t * point.t * point.t);
        const double step = (std::log(C) - lnC) / ((4 * point.x / C - 3) * point.LocalIndex());
        u -= step;
        if (std::abs(step) <= 1e-15 * std::max(1.0, std::abs(u))) break;
    }
    return CurveAt(shape_, p_, u).t;
}

std::shared_ptr<const TReducedCarreauYasuda> ReducedCarreauYasuda(TCarreauYasudaShape shape, double tableTolerance)
{
    // The few shapes used last, most recent first: a table is a pure function of
    // its shape and tolerance, so sharing it changes no result.
    struct TKept {
        TCarreauYasudaShape shape;
        double tolerance;
        std::shared_ptr<const TReducedCarreauYasuda> curve;
    };
    constexpr std::size_t kKept = 8;
    static std::mutex mutex;
    static std::list<TKept> kept;
    {
        const std::lock_guard lock(mutex);
        const auto found = std::find_if(kept.begin(), kept.end(), [&](const TKept& k) {
            return k.shape == shape && k.tolerance == tableTolerance;
        });
        if (found != kept.end()) {
            kept.splice(kept.begin(), kept, found);
            return found->curve;
        }
    }
    auto curve = std::make_shared<const TReducedCarreauYasuda>(shape, tableTolerance);
    const std::lock_guard lock(mutex);
    kept.push_front({shape, tableTolerance, curve});
    if (kept.size() > kKept) kept.pop_back();
    return curve;
}

}  // namespace fluvane::model
