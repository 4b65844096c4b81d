#include "model/BinomialSeries.h"

#include <cmath>

namespace fluvane::model {

namespace {

constexpr int kMaxTerms = 400;
constexpr double kNegligible = 1e-18;  // a term below this share of the sum no longer counts

}  // namespace

// Σ_j C(q, j)·X^(e+1+aj)/(e+1+aj): every term has the sign pattern of C(q, j) and
// shrinks by about q·X^a from one to the next.
double BinomialIntegralBelowKnee(double e, double q, double a, double lnX)
{
    double sum = 0, binomial = 1;
    for (int j = 0; j < kMaxTerms; ++j) {
        const double power = e + 1 + a * j;
        const double term = binomial * std::exp(power * lnX) / power;
        sum += term;
        if (std::abs(term) <= kNegligible * std::abs(sum)) break;
        binomial *= (q - j) / (j + 1);
        if (binomial == 0) break;
    }
    return sum;
}

// Σ_j C(q, j)·∫ ξ^(E−1) dξ with E = e + 1 − a·j, written X1^E·expm1(E·L)/E
// (L = ln(X2/X1)) so that it stays exact as E passes through 0 (the logarithm).
double BinomialIntegralAboveKnee(double e, double q, double a, double lnX1, double lnX2)
{
    const double L = lnX2 - lnX1;
    double sum = 0, binomial = 1;
    for (int j = 0; j < kMaxTerms; ++j) {
        const double E = e + 1 - a * j;
        const double span = E == 0 ? L : std::expm1(E * L) / E;
        const double term = binomial * std::exp(E * lnX1) * span;
        sum += term;
        if (j > 0 && std::abs(term) <= kNegligible * std::abs(sum)) break;
        binomial *= (q - j) / (j + 1);
        if (binomial == 0) break;
    }
    return sum;
}

}  // namespace fluvane::model
