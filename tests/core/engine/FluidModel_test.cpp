#include "engine/DieProfile.h"
#include "engine/FluidModel.h"
#include "engine/SolveManifold.h"
#include "engine/StepsForTests.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

using testing::EngineTest;
using testing::RelativelyNear;

TFlowSolution FirstGuess(const TAnalysisParameters& p) {
    TFlowSolution s;
    BuildDieProfile(p, s);
    InitialShearAndViscosity(p, s);
    return s;
}

TEST_F(EngineTest, DefaultConsistencyIsTen) {
    EXPECT_EQ(PowerLawConsistency(DefaultCase()), 10.0L);
}

TEST_F(EngineTest, DefaultFirstGuessHasTheWorkedValues) {
    const TFlowSolution s = FirstGuess(DefaultCase());
    EXPECT_EQ(s.Q[1], 33.0);
    EXPECT_DOUBLE_EQ(s.Q[50], 0.66);
    for (int i = 1; i <= kSegmentCount; ++i) {
        EXPECT_DOUBLE_EQ(s.DelQ[i], 0.66);
        EXPECT_TRUE(RelativelyNear(s.SRs[i], 4650.0, 5e-5));
        EXPECT_TRUE(RelativelyNear(s.VISs[i], 0.14665, 5e-5));
    }
    EXPECT_TRUE(RelativelyNear(s.Dh[1], 1.9544, 5e-5));
    EXPECT_TRUE(RelativelyNear(s.SRc[1], 45.027, 2e-5));
    EXPECT_TRUE(RelativelyNear(s.VISc[1], 1.4903, 5e-5));
    EXPECT_TRUE(RelativelyNear(s.SRc[50], 1.6194, 5e-5));
    EXPECT_TRUE(RelativelyNear(s.VISc[50], 7.8583, 5e-5));
}

TEST_F(EngineTest, NewtonianFluidHasTheReferenceViscosityEverywhere) {
    TAnalysisParameters p = DefaultCase();
    p.powerLawIndex = 1;
    TFlowSolution s = FirstGuess(p);
    const TStationArray firstGuessSRs = s.SRs;
    UpdateShearAndViscosity(p, s);  // the same flows, so the same outflows up to rounding
    for (int i = 1; i <= kSegmentCount; ++i) {
        EXPECT_EQ(s.VISc[i], 10.0);
        EXPECT_EQ(s.VISs[i], 10.0);
        EXPECT_TRUE(RelativelyNear(s.SRs[i], firstGuessSRs[i], 1e-13)) << "station " << i;
    }
}

TEST_F(EngineTest, UpdateTakesOutflowsFromTheCavityFlows) {
    const TAnalysisParameters p = DefaultCase();
    TFlowSolution s = FirstGuess(p);
    for (int i = 2; i <= 51; ++i) s.Q[i] = 33.0 * (51 - i) / 50 + 0.01 * (i % 3);
    s.Q[51] = 0.4;  // whatever is left at the far end enters no outflow
    s.Q[30] = -0.2; // a station drawing fluid back in
    UpdateShearAndViscosity(p, s);

    EXPECT_EQ(s.DelQ[50], s.Q[50]);
    long double sum = 0;
    for (int i = 1; i <= kSegmentCount; ++i) sum += s.DelQ[i];
    EXPECT_NEAR(static_cast<double>(sum), s.Q[1], 1e-12);
    for (int i = 1; i <= kSegmentCount; ++i) {
        EXPECT_GE(s.SRc[i], 0.0);
        EXPECT_GE(s.SRs[i], 0.0);
        EXPECT_TRUE(std::isfinite(s.VISc[i]) && std::isfinite(s.VISs[i])) << "station " << i;
    }
    // For n = 0.5 the slot factor is (2n+1)/n = 4 and the cavity factor 1.25^0.5.
    const double dx = SegmentLength(p);
    EXPECT_DOUBLE_EQ(s.SRs[1], 4 * (2 * s.DelQ[1] / dx) / (0.0254 * 0.0254));
    EXPECT_DOUBLE_EQ(s.VISc[1], std::sqrt(1.25) * 10 / std::sqrt(s.SRc[1]));
}

// A fault that only the slot viscosity K·γ̇^(n−1) of station 5 meets. The update
// of a solve leaves the slot viscosities that cannot fault to the end of the
// solve, so it must tell these apart and meet them itself.
struct SlotViscosityFaultCase {
    const char* name;
    double n;
    double referenceViscosity;  // K = η0 with γ0 = 1
    double gapAtStation5;       // the slot shear rate goes with 1/H²
    const char* expectedMessage;
};

class SlotViscosityFaults : public EngineTest, public ::testing::WithParamInterface<SlotViscosityFaultCase> {};

TEST_P(SlotViscosityFaults, AreMetByTheUpdate) {
    TFlowSolution s = FirstGuess(DefaultCase());
    s.H[5] = GetParam().gapAtStation5;
    TAnalysisParameters p = DefaultCase();
    p.powerLawIndex = GetParam().n;
    p.referenceViscosity = GetParam().referenceViscosity;
    std::optional<TFluidConstants> constants;
    EXPECT_EQ(testing::MathErrorMessage([&] { UpdateShearAndViscosity(p, s, constants); }),
              GetParam().expectedMessage);
    EXPECT_FALSE(ArithmeticFaultRaised());
}

// The first guess of a solve leaves them likewise, all but that of station 1.
TEST_P(SlotViscosityFaults, AreMetByTheFirstGuessOfASolve) {
    TFlowSolution s;
    BuildDieProfile(DefaultCase(), s);
    s.H[5] = GetParam().gapAtStation5;
    TAnalysisParameters p = DefaultCase();
    p.powerLawIndex = GetParam().n;
    p.referenceViscosity = GetParam().referenceViscosity;
    EXPECT_EQ(testing::MathErrorMessage([&] { InitialShearAndViscosityOfSolve(p, s); }),
              GetParam().expectedMessage);
    EXPECT_FALSE(ArithmeticFaultRaised());
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotViscosityFaults, ::testing::Values(
    // 0^(−0.5): an endless gap makes the slot shear rate 0 without any fault.
    SlotViscosityFaultCase{"zeroRate", 0.5, 10, INFINITY, "0 による浮動小数点数除算"},
    // γ̇ ≈ 2.3e300, a double, squared (whole n − 1) and to the power 1.5 (logarithm).
    SlotViscosityFaultCase{"wholePowerBeyondDoubles", 3, 10, 1e-150, "浮動小数点数のオーバーフロー"},
    SlotViscosityFaultCase{"powerBeyondDoubles", 2.5, 10, 1e-150, "浮動小数点数のオーバーフロー"},
    // K alone near the top of the doubles: every station is left to the update.
    SlotViscosityFaultCase{"largeConsistency", 2, 1e303, 0.000254, "浮動小数点数のオーバーフロー"},
    // A large K that leaves a few dozen binades of γ̇ free of faults, and a γ̇ beyond them.
    SlotViscosityFaultCase{"consistencyTimesRate", 2, 1e290, 5e-10, "浮動小数点数のオーバーフロー"},
    // A subnormal γ̇ ≈ 1.2e-319 to the power −0.9.
    SlotViscosityFaultCase{"subnormalRate", 0.1, 1e25, 1e160, "浮動小数点数のオーバーフロー"}),
    [](const ::testing::TestParamInfo<SlotViscosityFaultCase>& info) { return std::string(info.param.name); });

// A whole solve (n = 1/3, far from the default case) whose first fault is met
// by the slot viscosity of a segment that lets out nothing, in an update after
// the first guess: it ends the solve, which otherwise gives up.
TEST_F(EngineTest, ASlotViscosityFaultInAnUpdateEndsTheSolve) {
    const double values[kParameterCount] = {
        3.6833828398868445, 0.00066305718297720174, 1.3955996915454658, 0.02197486866475222,
        362.43471256730822, 1.2523455333004245, 0.14056493724570557, 336.7945976398961,
        29.209011502834056, 189.77136357682113, 0.083889453906967962, 0.33333333333333331,
        0.11105111239055966, 0.29078529866934472};
    const TAnalysisParameters p = testing::CaseOf(values);
    TFlowSolution s;
    EXPECT_EQ(testing::MathErrorMessage([&] { SolveManifold(p, s); }), "0 による浮動小数点数除算");
}

using testing::ParameterFaultCase;

class FirstGuessFaults : public EngineTest, public ::testing::WithParamInterface<ParameterFaultCase> {};

TEST_P(FirstGuessFaults, EndTheFirstGuess) {
    TAnalysisParameters p = DefaultCase();
    p.*GetParam().field = GetParam().value;
    EXPECT_EQ(testing::MathErrorMessage([&] { (void)FirstGuess(p); }), GetParam().expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstGuessFaults, ::testing::Values(
    // A shear rate of exactly zero with n < 1: 0^(−0.5).
    ParameterFaultCase{&TAnalysisParameters::inletFlowRate, 0, "0 による浮動小数点数除算"},
    // A negative shear rate with a fractional n − 1: ln of a negative number.
    ParameterFaultCase{&TAnalysisParameters::inletFlowRate, -33, "不正な浮動小数点数演算命令"},
    // A slot gap so small that the slot shear rate leaves the double range.
    ParameterFaultCase{&TAnalysisParameters::slotGap, 1e-200, "浮動小数点数のオーバーフロー"}));

}  // namespace
}  // namespace fluvane
