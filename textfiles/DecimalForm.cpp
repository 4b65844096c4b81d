#include "textfiles/DecimalForm.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

#include "textfiles/PowerOfTen.h"

namespace fluvane {

namespace {

constexpr int kCandidateDigits = 18;
constexpr long double kSmallestCandidate = 1e17L;
constexpr long double kCandidateLimit = 1e18L;
// Scaling the smallest extended values needs a power of ten beyond the range;
// such scalings go in two steps.
constexpr long long kLargestSingleScaling = 4900;

struct TCandidate {
    std::string digits;  // exactly 18
    int exponent = 0;
};

long double ScaleToCandidate(long double magnitude, long long n) {
    if (n > kLargestSingleScaling) {
        magnitude = ScaleByPowerOfTen(magnitude, n - kLargestSingleScaling);
        n = kLargestSingleScaling;
    }
    return ScaleByPowerOfTen(magnitude, n);
}

// The logarithm may miss the exponent by one next to a power of ten; the scaled
// value itself tells which way.
long double ScaleWithSettledExponent(long double magnitude, int& exponent) {
    exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    long double scaled = ScaleToCandidate(magnitude, kCandidateDigits - exponent);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (scaled < kSmallestCandidate) {
            --exponent;
        } else if (scaled >= kCandidateLimit) {
            ++exponent;
        } else {
            break;
        }
        scaled = ScaleToCandidate(magnitude, kCandidateDigits - exponent);
    }
    return scaled;
}

// The 18 significant digits of the magnitude, rounded to the nearest integer
// with ties to even as the floating-point unit does.
TCandidate CandidateDigits(long double magnitude) {
    TCandidate candidate;
    long double integer = std::nearbyint(ScaleWithSettledExponent(magnitude, candidate.exponent));
    if (integer >= kCandidateLimit) {
        integer = std::nearbyint(integer / 10);
        ++candidate.exponent;
    }
    while (integer < kSmallestCandidate) {
        integer *= 10;
        --candidate.exponent;
    }
    candidate.digits = std::to_string(static_cast<unsigned long long>(integer));
    return candidate;
}

TDecimalForm Form(bool negative, int exponent, std::string digits) {
    return {negative, static_cast<std::int16_t>(exponent), std::move(digits)};
}

// Adds one to the last kept digit: the nines it carries through are dropped,
// and a carry out of the first digit leaves "1" one place higher.
TDecimalForm RoundedUp(std::string digits, int exponent, bool negative) {
    std::size_t last = digits.find_last_not_of('9');
    if (last == std::string::npos) return Form(negative, exponent + 1, "1");
    digits.resize(last + 1);
    ++digits[last];
    return Form(negative, exponent, std::move(digits));
}

// Half away from zero at the keptCount-th digit of the candidate.
TDecimalForm RoundCandidate(const TCandidate& candidate, int keptCount, bool negative) {
    std::string digits = candidate.digits.substr(0, keptCount);
    if (keptCount < kCandidateDigits && candidate.digits[keptCount] >= '5') {
        return RoundedUp(std::move(digits), candidate.exponent, negative);
    }
    std::size_t last = digits.find_last_not_of('0');
    if (last == std::string::npos) return Form(false, candidate.exponent, "");
    digits.resize(last + 1);
    return Form(negative, candidate.exponent, std::move(digits));
}

}  // namespace

TDecimalForm ToDecimalForm(long double value, int precision, int decimals) {
    if (std::isnan(value)) return {false, TDecimalForm::kNaNExponent, ""};
    if (std::isinf(value)) return {std::signbit(value), TDecimalForm::kInfinityExponent, ""};
    long double magnitude = std::fabs(value);
    if (magnitude < LDBL_MIN) return {};

    TCandidate candidate = CandidateDigits(magnitude);
    long long keptCount = static_cast<long long>(candidate.exponent) + decimals;
    if (keptCount < 0) return {};
    if (keptCount > precision) keptCount = precision < 0 ? 0 : precision;
    if (keptCount > kCandidateDigits) keptCount = kCandidateDigits;
    return RoundCandidate(candidate, static_cast<int>(keptCount), std::signbit(value));
}

}  // namespace fluvane
