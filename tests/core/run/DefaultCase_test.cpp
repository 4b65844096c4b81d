// The default case as numbers is the case a run reads from the default texts:
// the benchmarks and the tests that start from DefaultCase() measure and check
// what the program runs when it starts.

#include <gtest/gtest.h>

#include "engine/ParameterNames.h"
#include "run/CalculationRun.h"
#include "run/DefaultCase.h"

namespace fluvane {
namespace {

TEST(DefaultCase, IsWhatTheRunReadsFromTheDefaultTexts) {
    TAnalysisParameters read;
    ReadInputs(kDefaultEntryTexts, '.', read);
    const TAnalysisParameters numbers = DefaultCase();
    for (int k = 0; k < kParameterCount; ++k) {
        EXPECT_EQ(numbers.*kParameterFields[k], read.*kParameterFields[k]) << kParameterNames[k].shortName;
    }
    EXPECT_EQ(numbers.resultFileName, "Result.txt");
    EXPECT_EQ(numbers.resultFileName, read.resultFileName);
}

}  // namespace
}  // namespace fluvane
