#pragma once
// Sets the program's decimal separator for one test and puts the earlier one
// back, so no test leaks its separator into the next.

#include "textfiles/DecimalSeparator.h"

namespace fluvane::testing {

class SeparatorGuard {
public:
    explicit SeparatorGuard(char separator) : saved_(ProgramDecimalSeparator()) {
        SetProgramDecimalSeparator(separator);
    }
    ~SeparatorGuard() { SetProgramDecimalSeparator(saved_); }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

private:
    char saved_;
};

}  // namespace fluvane::testing
