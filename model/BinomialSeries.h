#pragma once
// Integrals of ξ^e·(1 + ξ^a)^q, the shape of every stress power of a Carreau–Yasuda
// fluid, by the binomial series: below the shear-thinning knee (ξ^a small) in powers
// of ξ^a, above it (ξ^−a small) in powers of ξ^−a. Both series converge
// geometrically there, so they are summed until the terms no longer count.

namespace fluvane::model {

// ∫₀^X ξ^e·(1 + ξ^a)^q dξ for X^a ≤ 1/2 (e > −1), X = exp(lnX).
double BinomialIntegralBelowKnee(double e, double q, double a, double lnX);

// ∫_X1^X2 ξ^e·(1 + ξ^−a)^q dξ for X1^−a ≤ 1/2, X2 ≥ X1, Xk = exp(lnXk).
double BinomialIntegralAboveKnee(double e, double q, double a, double lnX1, double lnX2);

}  // namespace fluvane::model
