#pragma once
// An extended-precision number whose every operation is followed by a look at
// the status flags: the first operation that faults throws its own error. Slow,
// and meant only for replaying a step that is known to have faulted (the flags
// must be clear when the replay starts).
//
// Comparisons are made on Value() and raise nothing: a NaN that could make one
// signal is only ever the result of an earlier operation that already threw.

#include <cmath>

#include "engine/FloatingPointFaults.h"

namespace fluvane {

class TCheckedExtended {
public:
    TCheckedExtended(long double value = 0) : value_(value) {}  // NOLINT: numbers mix freely

    long double Value() const { return value_; }

    // Rounded to a double, as storing it is: an operation that can overflow.
    double Stored() const {
        long double value = value_;
        asm volatile("" : "+m"(value));
        double stored = static_cast<double>(value);
        asm volatile("" : "+m"(stored) : : "memory");
        if (ArithmeticFaultRaised()) ThrowRaisedArithmeticFault();
        return stored;
    }

    // The result of one operation on values the compiler cannot know, so that it
    // is computed here and now, then the flags.
    template <class Operation>
    static TCheckedExtended Apply(Operation operation, long double a, long double b = 0) {
        asm volatile("" : "+m"(a), "+m"(b));
        long double result = operation(a, b);
        asm volatile("" : "+m"(result) : : "memory");
        if (ArithmeticFaultRaised()) ThrowRaisedArithmeticFault();
        return result;
    }

private:
    long double value_;
};

inline TCheckedExtended operator+(TCheckedExtended a, TCheckedExtended b) {
    return TCheckedExtended::Apply([](long double x, long double y) { return x + y; }, a.Value(), b.Value());
}
inline TCheckedExtended operator-(TCheckedExtended a, TCheckedExtended b) {
    return TCheckedExtended::Apply([](long double x, long double y) { return x - y; }, a.Value(), b.Value());
}
inline TCheckedExtended operator*(TCheckedExtended a, TCheckedExtended b) {
    return TCheckedExtended::Apply([](long double x, long double y) { return x * y; }, a.Value(), b.Value());
}
inline TCheckedExtended operator/(TCheckedExtended a, TCheckedExtended b) {
    return TCheckedExtended::Apply([](long double x, long double y) { return x / y; }, a.Value(), b.Value());
}
// A change of sign is exact and raises nothing.
inline TCheckedExtended operator-(TCheckedExtended a) { return -a.Value(); }

inline TCheckedExtended Sqrt(TCheckedExtended a) {
    return TCheckedExtended::Apply([](long double x, long double) { return std::sqrt(x); }, a.Value());
}
inline TCheckedExtended Log(TCheckedExtended a) {
    return TCheckedExtended::Apply([](long double x, long double) { return std::log(x); }, a.Value());
}
inline TCheckedExtended Exp(TCheckedExtended a) {
    return TCheckedExtended::Apply([](long double x, long double) { return std::exp(x); }, a.Value());
}
inline TCheckedExtended Fabs(TCheckedExtended a) { return std::fabs(a.Value()); }

}  // namespace fluvane
