#pragma once
// The cavity wall stress C⁻¹(Γ) of a Herschel–Bulkley fluid, tabulated. In reduced
// units θ = τ/τ0 and Ĉ = C·(K/τ0)^p, p = 1/n, the pipe integral is the closed form
//   Ĉ(θ) = (4/θ³)·s^(p+1)·[s²/(p+3) + 2s/(p+2) + 1/(p+1)],  s = θ − 1,
// which depends on n alone; its inverse has none. ln s is tabulated against ln Ĉ
// (quintic Hermite, exact derivatives) for s from e^−20 to e^20, so that C⁻¹
// costs a logarithm, a polynomial and an exponential instead of a root search.
// See docs/general-model-fluids.md.

#include <boost/math/interpolators/quintic_hermite.hpp>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace fluvane::model {

class TReducedYieldInverse {
public:
    TReducedYieldInverse(double n, double tableTolerance);

    // s = θ − 1 at ln Ĉ, or none outside the table (there the caller solves the
    // closed form itself).
    std::optional<double> ExcessStress(double lnC) const;

private:
    using TInterpolant = boost::math::interpolators::cardinal_quintic_hermite_aos<std::vector<std::array<double, 3>>>;

    struct TPoint {
        double lnC = 0, slope = 0, bend = 0;  // ln Ĉ and its first two derivatives along ln s
    };
    TPoint PointAt(double lnS) const;
    double LnSAt(double lnC, double lnSGuess) const;
    std::size_t Intervals(double step) const;
    std::unique_ptr<TInterpolant> Build(double step) const;
    double Error(const TInterpolant& table, double step) const;

    double p_ = 1;
    double lnCLow_ = 0, lnCHigh_ = 0;
    std::unique_ptr<TInterpolant> lnS_;
};

// The table of an index n at a table tolerance, built once and kept for the next
// fluids of the same n (a sweep over τ0, K, the die or the process).
std::shared_ptr<const TReducedYieldInverse> ReducedYieldInverse(double n, double tableTolerance);

}  // namespace fluvane::model
