#pragma once
// Invalid operations, divisions by zero and overflows are errors that end a run;
// underflow and inexact results pass. The engine computes normally (a fault only
// raises its IEEE status flag, which stays up) and each step looks at the flags
// before it ends, so a fault is reported in the step where it happened without
// draining the x87 pipeline after every operation.

#include <cfenv>

#include "engine/Errors.h"

namespace fluvane {

constexpr int kArithmeticFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Clears the status flags; called before a calculation starts.
void ClearArithmeticFaults();

// Throws EZeroDivide, EOverflow or EInvalidOp for the raised flags, clearing them
// first. Exact when one operation raised them; when several flags are up, a
// division by zero or an overflow (whose infinity later arithmetic may turn into
// an invalid operation) takes precedence.
[[noreturn]] void ThrowRaisedArithmeticFault();

// Throws the error of the first faulting operation, clearing the flags first.
// The flags cannot tell which of several faults came first, so the step that
// found them is evaluated again operation by operation (its TFaultReplayScope);
// without one the flags decide, as ThrowRaisedArithmeticFault.
[[noreturn]] void ThrowArithmeticFault();

// Reads the x87 and SSE status words directly (the library call costs more than
// the arithmetic it guards). The memory clobber makes the compiler finish every
// pending store before the flags are read.
inline bool ArithmeticFaultRaised() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned short x87Status;
    unsigned int sseStatus;
    asm volatile("fnstsw %0" : "=am"(x87Status) : : "memory");
    asm volatile("stmxcsr %0" : "=m"(sseStatus) : : "memory");
    return ((x87Status | sseStatus) & kArithmeticFaultFlags) != 0;
#else
    return std::fetestexcept(kArithmeticFaultFlags) != 0;
#endif
}

inline void RaiseOnArithmeticFault() {
    if (ArithmeticFaultRaised()) ThrowArithmeticFault();
}

// For a value that is returned rather than stored: the check must see the
// finished arithmetic.
inline long double Checked(long double value) {
    asm volatile("" : "+m"(value) : : "memory");
    RaiseOnArithmeticFault();
    return value;
}

// Every fault leaves an infinity or a NaN in the result of a short formula, so a
// finite result needs no look at the flags; this keeps the check off the hot path.
inline long double CheckedIfNotFinite(long double value) {
    if (__builtin_expect(!__builtin_isfinite(value), 0)) RaiseOnArithmeticFault();
    return value;
}

}  // namespace fluvane
