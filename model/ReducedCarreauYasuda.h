#pragma once
// The Carreau–Yasuda flow curve in reduced units, shear rate x = λ·γ̇ and stress
// t = τ·λ/η0:
//   t(x) = x·[β + (1 − β)·(1 + x^a)^p],  β = η∞/η0,  p = (n − 1)/a,
// and its two wall-stress integrals, Ŝ(t) = λ·S(τ) and Ĉ(t) = λ·C(τ), with the
// inverse Ĉ⁻¹. The Cross fluid is the case a = m, n = 1 − m.
//
// γ̇(τ) has no closed form, so the integrals are taken over the shear rate, where
// the integrand is explicit, once, and tabulated against ln t (quintic Hermite
// with exact first and second derivatives); below the table and above it they
// follow their asymptotic series. See docs/general-model-fluids.md.

#include <boost/math/interpolators/quintic_hermite.hpp>

#include <array>
#include <memory>
#include <vector>

namespace fluvane::model {

struct TCarreauYasudaShape {
    double beta = 0;  // η∞/η0, 0 ≤ β ≤ 1
    double n = 1;     // power-law index of the shear-thinning range
    double a = 2;     // knee sharpness, > 0
    bool operator==(const TCarreauYasudaShape&) const = default;
};

class TReducedCarreauYasuda {
public:
    // tableTolerance: the relative accuracy of every tabulated quantity.
    TReducedCarreauYasuda(TCarreauYasudaShape shape, double tableTolerance);

    double Viscosity(double x) const;               // f(x) = t/x
    double Stress(double x) const;                  // t(x)
    double ShearRate(double t) const;               // x(t)
    double SlotFlowFactor(double t) const;          // Ŝ(t) = (1/t²)∫₀ᵗ t'·x dt'
    double ApparentShearRate(double t) const;       // Ĉ(t) = (4/t³)∫₀ᵗ t'²·x dt'
    double WallStress(double apparentShearRate) const;  // Ĉ⁻¹

private:
    using TInterpolant = boost::math::interpolators::cardinal_quintic_hermite_aos<std::vector<std::array<double, 3>>>;

    // Series below the knee in z = t^a: x, Ŝ and Ĉ as t·(c0 + c1·z + c2·z² + c3·z³),
    // and Ĉ⁻¹ as Γ̂·(1 + …) in ζ = Γ̂^a.
    struct TLowSeries {
        std::array<double, 4> rate{}, slot{}, cavity{}, cavityInverse{};
    };
    // The stress-power integrals at the top of the table, from which the series
    // above the knee continue (see BinomialSeries.h).
    struct TTopIntegrals {
        double lnX = 0, J1 = 0, J2 = 0, K1 = 0, K2 = 0, K3 = 0;
    };
    struct TIntegrals {
        double slot = 0, cavity = 0;  // ∫₀ˣ ξ·t·t' dξ and ∫₀ˣ ξ·t²·t' dξ
    };

    void BuildLowSeries();
    bool PastTop(double lnT, double lnX) const;
    double CalibratedStep(double tableTolerance) const;
    void BuildTables(double tableTolerance);
    void BuildInverseTable(double step);
    TIntegrals IntegralsAboveTable(double lnX) const;
    double LnRateAboveTable(double lnT) const;

    TCarreauYasudaShape shape_;
    double p_ = 0;
    TLowSeries low_;
    TTopIntegrals top_;
    double lnTLow_ = 0, lnTHigh_ = 0;   // the table's range in ln t
    double lnCLow_ = 0, lnCHigh_ = 0;   // and in ln Ĉ
    double lnXHigh_ = 0;
    std::unique_ptr<TInterpolant> lnRate_;        // ln x against ln t
    std::unique_ptr<TInterpolant> lnSlot_;        // ln Ŝ against ln t
    std::unique_ptr<TInterpolant> lnCavity_;      // ln Ĉ against ln t
    std::unique_ptr<TInterpolant> lnWallStress_;  // ln t against ln Ĉ
};

// The reduced curve of a shape at a table tolerance, built once and kept for the
// next fluids of the same shape (a sweep over η0, λ, the die or the process).
std::shared_ptr<const TReducedCarreauYasuda> ReducedCarreauYasuda(TCarreauYasudaShape shape, double tableTolerance);

}  // namespace fluvane::model
