#pragma once
// Powers of ten in extended precision, shared by the formatter and the parser so
// that both scale decimal digits the same way.

namespace fluvane {

// 10^n for n >= 0; +infinity when it lies beyond the extended range.
long double PowerOfTen(long long n);

// value × 10^n: a multiplication for n >= 0, a division by 10^-n otherwise, so
// that the exact powers up to 10^27 keep small scalings exact.
long double ScaleByPowerOfTen(long double value, long long n);

}  // namespace fluvane
