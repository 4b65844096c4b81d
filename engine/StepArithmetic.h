#pragma once
// The arithmetic a step of the engine is written in, once for its two number
// types: long double when the step runs at full speed (a fault only raises its
// status flag, which the step looks at now and then) and TCheckedExtended when
// its replay repeats it operation by operation (FaultReplay.h), so that the
// first operation that faults throws. Written over Real, each formula has one
// place, and the two instantiations perform the same operations in the same
// order and precision.
//
// C++ leaves the order of the two operands of an operation open. The replay
// must meet faults left to right, so where both operands are computed, the
// left one is named first; the step computes the same either way.

#include <cmath>
#include <type_traits>

#include "engine/CheckedExtended.h"
#include "engine/FloatingPointFaults.h"

namespace fluvane {

// Rounded to a double, as storing it is.
inline double Stored(long double value) { return static_cast<double>(value); }
inline double Stored(TCheckedExtended value) { return value.Stored(); }

// The value itself: for comparisons, which raise nothing, and for results kept
// in extended precision.
inline long double ValueOf(long double value) { return value; }
inline long double ValueOf(TCheckedExtended value) { return value.Value(); }

inline long double Sqrt(long double value) { return std::sqrt(value); }
inline long double Fabs(long double value) { return std::fabs(value); }

// The step looks at the flags when a short formula's result is not finite;
// the replay has looked after every operation already.
inline TCheckedExtended CheckedIfNotFinite(TCheckedExtended value) { return value; }

// Where the step looks at the status flags: the replay has looked after every
// operation already.
template <class Real>
inline void LookAtFlags() {
    if constexpr (std::is_same_v<Real, long double>) RaiseOnArithmeticFault();
}

}  // namespace fluvane
