#include "model/ReducedYieldInverse.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>

namespace fluvane::model {

namespace {

constexpr double kLowestLnS = -20, kHighestLnS = 20;
const double kLn4 = std::log(4.0);

}  // namespace

// With c = ln Ĉ, r = 4·ŝ^p/Ĉ (4γ̇/C in reduced units) and w = s/(1 + s):
//   dc/d ln s = (r − 3)·w,  d²c/d(ln s)² = r·(p − c')·w + (r − 3)·w·(1 − w).
TReducedYieldInverse::TPoint TReducedYieldInverse::PointAt(double lnS) const
{
    const double p = p_, s = std::exp(lnS);
    const double bracket = s * s / (p + 3) + 2 * s / (p + 2) + 1 / (p + 1);
    TPoint point;
    point.lnC = kLn4 - 3 * std::log1p(s) + (p + 1) * lnS + std::log(bracket);
    const double r = std::exp(kLn4 + p * lnS - point.lnC), w = s / (1 + s);
    point.slope = (r - 3) * w;
    point.bend = r * (p - point.slope) * w + (r - 3) * w * (1 - w);
    return point;
}

double TReducedYieldInverse::LnSAt(double lnC, double lnS) const
{
    for (int iteration = 0; iteration < 100; ++iteration) {
        const TPoint point = PointAt(lnS);
        const double step = (point.lnC - lnC) / point.slope;
        lnS -= step;
        if (std::abs(step) <= 1e-15 * std::max(1.0, std::abs(lnS))) break;
    }
    return lnS;
}

// Equal steps of ln Ĉ; ln Ĉ rises with ln s at a slope between p and p + 1, so a
// step of ln Ĉ is (p + 1/2) times the step of ln s it stands for.
std::size_t TReducedYieldInverse::Intervals(double step) const
{
    return std::max<std::size_t>(1, std::ceil((lnCHigh_ - lnCLow_) / (step * (p_ + 0.5))));
}

std::unique_ptr<TReducedYieldInverse::TInterpolant> TReducedYieldInverse::Build(double step) const
{
    const std::size_t intervals = Intervals(step);
    const double stepC = (lnCHigh_ - lnCLow_) / intervals;
    std::vector<std::array<double, 3>> nodes;
    double lnS = kLowestLnS;
    for (std::size_t j = 0; j <= intervals; ++j) {
        if (j == intervals) {
            lnS = kHighestLnS;
        } else if (j > 0) {
            lnS = LnSAt(lnCLow_ + j * stepC, lnS + stepC / PointAt(lnS).slope);
        }
        const TPoint point = PointAt(lnS);
        nodes.push_back({lnS, 1 / point.slope, -point.bend / (point.slope * point.slope * point.slope)});
    }
    return std::make_unique<TInterpolant>(std::move(nodes), lnCLow_, stepC);
}

// The table's error in ln s at every midpoint, exact since ln Ĉ(s) is explicit.
double TReducedYieldInverse::Error(const TInterpolant& table, double stepC) const
{
    double error = 0;
    for (double lnC = lnCLow_ + stepC / 2; lnC < lnCHigh_; lnC += stepC) {
        const TPoint point = PointAt(table(lnC));
        error = std::max(error, std::abs(point.lnC - lnC) / point.slope);
    }
    return error;
}

TReducedYieldInverse::TReducedYieldInverse(double n, double tableTolerance) : p_(1 / n)
{
    lnCLow_ = PointAt(kLowestLnS).lnC;
    lnCHigh_ = PointAt(kHighestLnS).lnC;
    const double target = tableTolerance / 10;
    double step = 4 * std::pow(tableTolerance, 1.0 / 6);
    for (int attempt = 0; attempt < 6; ++attempt) {
        lnS_ = Build(step);
        const double error = Error(*lnS_, (lnCHigh_ - lnCLow_) / Intervals(step));
        if (error <= target) break;
        step *= 0.9 * std::pow(target / error, 1.0 / 6);
    }
    lnCHigh_ = lnS_->domain().second;
}

std::optional<double> TReducedYieldInverse::ExcessStress(double lnC) const
{
    if (!(lnC >= lnCLow_ && lnC <= lnCHigh_)) return std::nullopt;
    return std::exp((*lnS_)(lnC));
}

std::shared_ptr<const TReducedYieldInverse> ReducedYieldInverse(double n, double tableTolerance)
{
    // The few indices used last, most recent first; a table is a pure function of
    // n and its tolerance, so sharing it changes no result.
    struct TKept {
        double n, tolerance;
        std::shared_ptr<const TReducedYieldInverse> table;
    };
    constexpr std::size_t kKept = 8;
    static std::mutex mutex;
    static std::list<TKept> kept;
    {
        const std::lock_guard lock(mutex);
        const auto found = std::find_if(kept.begin(), kept.end(),
                                        [&](const TKept& k) { return k.n == n && k.tolerance == tableTolerance; });
        if (found != kept.end()) {
            kept.splice(kept.begin(), kept, found);
            return found->table;
        }
    }
    auto table = std::make_shared<const TReducedYieldInverse>(n, tableTolerance);
    const std::lock_guard lock(mutex);
    kept.push_front({n, tableTolerance, table});
    if (kept.size() > kKept) kept.pop_back();
    return table;
}

}  // namespace fluvane::model
