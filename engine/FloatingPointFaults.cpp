#include "engine/FloatingPointFaults.h"

#include <utility>

#include "engine/FaultReplayScope.h"

namespace fluvane {

void ClearArithmeticFaults() { std::feclearexcept(FE_ALL_EXCEPT); }

void ThrowRaisedArithmeticFault() {
    const int raised = std::fetestexcept(kArithmeticFaultFlags);
    ClearArithmeticFaults();
    if (raised & FE_DIVBYZERO) throw EZeroDivide();
    if (raised & FE_OVERFLOW) throw EOverflow();
    throw EInvalidOp();
}

// The replay starts from clear flags and throws at the first operation that
// faults. Should it meet none (a fault raised before its step began), the flags
// the step left decide.
void ThrowArithmeticFault() {
    if (const TActiveFaultReplay* replay = std::exchange(outermostFaultReplay, nullptr)) {
        const int raised = std::fetestexcept(kArithmeticFaultFlags);
        ClearArithmeticFaults();
        replay->run(replay->replay);
        std::feraiseexcept(raised);
    }
    ThrowRaisedArithmeticFault();
}

}  // namespace fluvane
