// The one sentence for a case's figures; the caller writes the numbers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "study/FiguresSentence.h"

namespace fluvane {
namespace {

// Three decimals, bracketed, so that the test sees which text is the caller's.
std::string Bracketed(double value) {
    // snprintf never writes past the 32 bytes. "[%.3f]" gives "[1.000]" for 0.99988 and "[0.186]"
    // for 0.186088, both well within the buffer.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "[%.3f]", value);
    return buffer;
}

// Each case pairs one outcome's figures with the sentence expected for it; message holds the text
// shown for the error case.
struct Sentence {
    CaseOutcome outcome;
    double uniformity;
    double entrancePressure;  // Pa
    int sweeps;
    const char* message;
    const char* text;
};

class FiguresSentenceSays : public ::testing::TestWithParam<Sentence> {};

TEST_P(FiguresSentenceSays, TheOutcomeAndTheFiguresItHas) {
    const Sentence& c = GetParam();
    TCaseFigures figures;
    figures.outcome = c.outcome;
    figures.uniformity = c.uniformity;
    figures.entrancePressure = c.entrancePressure;
    figures.sweeps = c.sweeps;
    figures.message = c.message;
    // Bracketed is the caller's formatter. The expected text shows the pressure converted from Pa
    // to MPa before formatting: 186088 Pa becomes 0.186088 MPa, written as "[0.186]".
    EXPECT_EQ(FiguresSentence(figures, Bracketed), c.text);
}

// kUnknown fills the figures that the Error and NotRun outcomes lack; the sentences expected for
// those outcomes contain no bracketed number.
constexpr double kUnknown = TCaseFigures::kUnknown;

// The Error sentence ends with the same English gloss that MessageGlosses gives for an
// invalid-operation message.
INSTANTIATE_TEST_SUITE_P(Outcomes, FiguresSentenceSays, ::testing::Values(
    Sentence{CaseOutcome::Converged, 0.99988, 186088.0, 27, "",
             "converged, uniformity [1.000], entrance pressure [0.186] MPa (27 sweeps)"},
    Sentence{CaseOutcome::NotConverged, 0.5, 2.5e6, 40, "",
             "did not converge, uniformity [0.500], entrance pressure [2.500] MPa (40 sweeps)"},
    Sentence{CaseOutcome::Error, kUnknown, kUnknown, 0, "不正な浮動小数点数演算命令",
             "error: 不正な浮動小数点数演算命令 (invalid floating-point operation)"},
    Sentence{CaseOutcome::NotRun, kUnknown, kUnknown, 0, "", "not solved (the study was cancelled)"}));

}  // namespace
}  // namespace fluvane
