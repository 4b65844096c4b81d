#include "FloatingPointFaults.h"

namespace fluvane {

void ClearArithmeticFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void ThrowArithmeticFault() {
    const int raised = std::fetestexcept(kArithmeticFaultFlags);
    ClearArithmeticFaults();
    if (raised & FE_DIVBYZERO) throw EZeroDivide();
    if (raised & FE_OVERFLOW) throw EOverflow();
    throw EInvalidOp();
}

}  // namespace fluvane
