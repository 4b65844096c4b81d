#pragma once
// Invalid operations, divisions by zero and overflows are errors that end a run;
// underflow and inexact results pass. The engine computes normally (the faults
// only raise the IEEE status flags) and checks the flags after every stored value,
// so each fault is reported in the step where it happened.

#include <cfenv>

#include "Errors.h"

namespace fluvane {

// Throws EInvalidOp, EZeroDivide or EOverflow if the matching flag is raised
// (in that order of precedence), clearing the flags first.
void RaiseOnArithmeticFault();

// Clears the three fault flags; called before a calculation starts.
void ClearArithmeticFaults();

// Rounds an extended intermediate to the stored double and reports any fault
// the formula or the rounding raised. The asm statement makes the compiler
// finish the arithmetic before the flags are read.
inline double Stored(long double value) {
    double stored = static_cast<double>(value);
    asm volatile("" : "+m"(stored) : : "memory");
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW)) RaiseOnArithmeticFault();
    return stored;
}

}  // namespace fluvane
