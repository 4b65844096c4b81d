#pragma once
// ln and exp in extended precision, giving the C library's results bit for bit
// and raising the same flags. The library (glibc on x86-64) computes them on
// the x87 unit: ln with fyl2x, or fyl2xp1 near 1; exp by a reduction with
// log2(e) in two parts, f2xm1 and a scaling by a power of two. The same
// sequences inline, for the arguments the engine meets, cost about a fifth less
// than the calls: no call, no argument in memory, no error-number wrapper, no
// switch of the rounding mode (the program always runs with round-to-nearest,
// which the library's exp selects for its roundings to whole numbers), and
// additions and a multiplication in place of frndint and fscale, exact in the
// range taken here. Any other argument goes to the library itself.

#include <bit>
#include <cmath>
#include <cstdint>

namespace fluvane {

namespace x87 {

inline long double LoadLn2() {
    long double ln2;
    asm("fldln2" : "=t"(ln2));
    return ln2;
}

inline long double LoadLog2E() {
    long double log2e;
    asm("fldl2e" : "=t"(log2e));
    return log2e;
}

// y · log2(x)
inline long double YLog2X(long double x, long double y) {
    long double result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

// y · log2(1 + x), for |x| < 1 − √2/2
inline long double YLog2XPlus1(long double x, long double y) {
    long double result;
    asm("fyl2xp1" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}

// 2^x − 1, for |x| ≤ 1
inline long double TwoToXMinus1(long double x) {
    long double result;
    asm("f2xm1" : "=t"(result) : "0"(x));
    return result;
}

}  // namespace x87

namespace extended_exp_log {

// The nearest whole number, ties to even, for |t| < 2^62: adding 1.5 · 2^63
// leaves no fraction bits, as frndint rounds in round-to-nearest. The empty asm
// keeps the sum from being folded away.
inline long double NearestWhole(long double t) {
    constexpr long double kShift = 0x1.8p63L;
    long double shifted = t + kShift;
    asm("" : "+t"(shifted));
    return shifted - kShift;
}

// 2^k for a whole k of at most 1022 in magnitude, as a double. lrint converts
// without switching the rounding mode; k is whole, so nothing is rounded.
inline double PowerOfTwo(long double k) {
    const long exponent = __builtin_lrintl(k);
    return std::bit_cast<double>(static_cast<std::uint64_t>(1023 + exponent) << 52);
}

// log2(e) split as the library splits it: 16 bits, and the rest.
constexpr long double kLog2EHigh = 0x1.7154p0L;
constexpr long double kLog2ELow = 0x1.d94ae0bf85ddf44p-18L;

}  // namespace extended_exp_log

// ln x; positive finite x inline. The comparisons are the quiet ones: a NaN
// argument raises no flag here, as it raises none in the library.
inline long double ExtendedLog(long double x) {
    if (!(__builtin_isgreater(x, 0.0L) && __builtin_islessequal(x, __LDBL_MAX__))) return std::log(x);
    const long double ln2 = x87::LoadLn2();
    const long double xMinus1 = x - 1.0;
    if (std::fabs(xMinus1) > 0.29) return x87::YLog2X(x, ln2);
    return x87::YLog2XPlus1(xMinus1 == 0 ? 0.0L : xMinus1, ln2);  // ln 1 is +0
}

// e^x; 2^-67 ≤ |x| < 2^9 inline: every step and the result stay normal, and
// the power of two that scales the result is a double.
inline long double ExtendedExp(long double x) {
    using namespace extended_exp_log;
    const long double magnitude = std::fabs(x);
    if (!(__builtin_isgreaterequal(magnitude, 0x1p-67L) && __builtin_isless(magnitude, 0x1p9L))) return std::exp(x);
    const long double k = NearestWhole(x87::LoadLog2E() * x);
    const long double whole = NearestWhole(x);
    const long double fraction = ((whole * kLog2EHigh - k) + kLog2EHigh * (x - whole)) + kLog2ELow * x;
    return (x87::TwoToXMinus1(fraction) + 1) * PowerOfTwo(k);
}

}  // namespace fluvane
