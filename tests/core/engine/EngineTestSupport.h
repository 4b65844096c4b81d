#pragma once
// Shared by the engine tests: the program's default case (run/DefaultCase.h),
// cases from their values, and a fixture that starts every test with clear
// floating-point status flags.

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "engine/AnalysisParameters.h"
#include "engine/Errors.h"
#include "engine/FloatingPointFaults.h"
#include "run/DefaultCase.h"

namespace fluvane::testing {

// A case from its fourteen values in entry-field order (Ain γ Pein Lin Lend W H
// λ α η0 γ0 n ρ Qin).
inline TAnalysisParameters CaseOf(std::span<const double, kParameterCount> values) {
    TAnalysisParameters p;
    for (int k = 0; k < kParameterCount; ++k) p.*kParameterFields[k] = values[k];
    return p;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ClearArithmeticFaults(); }
};

// Relative closeness for the worked figures, which are quoted to a few digits.
inline ::testing::AssertionResult RelativelyNear(double actual, double expected, double tolerance) {
    const double scale = expected == 0 ? 1 : std::abs(expected);
    if (std::abs(actual - expected) <= tolerance * scale) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than "
                                         << tolerance << " relative";
}

// The message of the arithmetic error the action raises; empty when it raises none.
template <typename Action>
std::string MathErrorMessage(Action action) {
    try {
        action();
    } catch (const EMathError& error) {
        return error.what();
    }
    return "";
}

// One parameter set to a value that makes a step fail, and the message it must show.
struct ParameterFaultCase {
    double TAnalysisParameters::*field;
    double value;
    const char* expectedMessage;
};

}  // namespace fluvane::testing
