// When one step meets several faults, the error is that of the fault an
// operation-by-operation evaluation meets first; and that evaluation, the
// replay of a step, computes exactly what the step computes.

#include <array>
#include <limits>

#include "engine/DieProfile.h"
#include "engine/FaultReplay.h"
#include "engine/FluidModel.h"
#include "engine/ManifoldEquations.h"
#include "engine/Power.h"
#include "engine/SolveManifold.h"
#include "engine/StepsForTests.h"
#include "tests/core/engine/EngineTestSupport.h"

namespace fluvane {
namespace {

using testing::CaseOf;
using testing::EngineTest;

const char* const kInvalidOp = "不正な浮動小数点数演算命令";

struct TwoFaultCase {
    const char* name;
    std::array<double, kParameterCount> values;  // Ain γ Pein Lin Lend W H λ α η0 γ0 n ρ Qin
    const char* expectedMessage;
};

class TwoFaultsInOneStep : public EngineTest, public ::testing::WithParamInterface<TwoFaultCase> {};

// Each case meets a division by zero after an invalid operation within one
// step; the flags alone would name the division.
TEST_P(TwoFaultsInOneStep, ReportTheFirst) {
    TFlowSolution s;
    EXPECT_EQ(testing::MathErrorMessage([&] { SolveManifold(CaseOf(GetParam().values), s); }),
              GetParam().expectedMessage);
    EXPECT_FALSE(ArithmeticFaultRaised());
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoFaultsInOneStep, ::testing::Values(
    // First guess: no flow and no gap make the slot shear rate 0/0, before the
    // cavity viscosity takes 0 to the power n − 1 < 0.
    TwoFaultCase{"noFlowNoGap", {3.0, 0.1, 6.14, 3.0, 2.5, 66.0, 0, 16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 0}, kInvalidOp},
    TwoFaultCase{"noFlowNoGapNoLand", {3.0, 0.1, 6.14, 0, 2.5, 66.0, 0, 16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 0},
                 kInvalidOp},
    // Die profile: x / W is 0/0 before the hydraulic diameter divides by a zero
    // perimeter; without taper the area stays finite in between.
    TwoFaultCase{"noWidthNoPerimeterNoTaper", {3.0, 0, 0, 3.0, 2.5, 0, 0.0254, 16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 33.0},
                 kInvalidOp},
    // Far from the default case, as a random search met them.
    TwoFaultCase{"farProfile",
                 {0.69497240053812592, 0, 0, 0.0078624870924271419, 0.34725027464767133, 0,
                  0.00084827516155379032, 36.956265650789966, -0.13552986377751525, 1.190683027116423,
                  0.049880634994751191, 131.50786426846025, 14.560013097505438, -1353.8064595654607},
                 kInvalidOp},
    TwoFaultCase{"farFirstGuess",
                 {4.6696573062789843, 0.020076183330565045, -0.174577598635829, 0.0055942444901878642,
                  4.3244033978238656, 7394.0824677755318, 0, 166.80566866960712, -0.10903055254171062,
                  342.11199347926885, 0.097251638338953783, 0.67267728295990736, 0.0037696663094822819, 0},
                 kInvalidOp},
    TwoFaultCase{"farFirstGuessHugeValues",
                 {-49.725252744661674, 1.8825562113077547e-12, 2.1418977490940572, 2882093576178.21,
                  -1.024366323026379e-10, -0.0094322552530249973, 0, 7.7949822806883251e-08, 431625.42347055156,
                  1086887778848.5798, 1823573.8631757114, 4.4045083333920575e-10, 1.8658278738266411e-09, 0},
                 kInvalidOp},
    TwoFaultCase{"farFirstGuessNoIndex",
                 {0.021799098292580872, 0.1, -15777.067810033161, 3, -18718.841813531162, 66, 0, 16, 1.3, 10, 1, 0,
                  -147.77067577832818, 0},
                 kInvalidOp}),
    [](const ::testing::TestParamInfo<TwoFaultCase>& info) { return std::string(info.param.name); });

// 0 to the power −∞: telling whether −∞ is whole is ∞ − ∞, before ln 0.
TEST_F(EngineTest, PowerReportsItsFirstFault) {
    const long double minusInfinity = -std::numeric_limits<long double>::infinity();
    EXPECT_EQ(testing::MathErrorMessage([&] { (void)Power(0, minusInfinity); }), kInvalidOp);
}

void ExpectSameArray(const TStationArray& replayed, const TStationArray& computed, const char* name) {
    for (int i = 1; i <= kSegmentCount + 1; ++i) EXPECT_EQ(replayed[i], computed[i]) << name << "[" << i << "]";
}

class ReplayFidelity : public EngineTest, public ::testing::WithParamInterface<std::array<double, kParameterCount>> {};

// A replay must meet the faults the step met, so it must compute what the step
// computes, to the last bit, step by step through a whole solve.
TEST_P(ReplayFidelity, ComputesWhatEachStepComputes) {
    const TAnalysisParameters p = CaseOf(GetParam());
    TFlowSolution s;
    BuildDieProfile(p, s);
    const TFlowSolution profile = ReplayDieProfile(p, TFlowSolution{});
    for (auto array : {&TFlowSolution::x, &TFlowSolution::A, &TFlowSolution::Ls, &TFlowSolution::Pe,
                       &TFlowSolution::Dh, &TFlowSolution::H}) {
        ExpectSameArray(profile.*array, s.*array, "profile");
    }
    EXPECT_EQ(ReplaySegmentLength(p), SegmentLength(p));
    const double x = p.dieWidth / 3;
    EXPECT_EQ(ReplayCavityArea(p, x), CavityArea(p, x));
    EXPECT_EQ(ReplaySlotLength(p, x), SlotLength(p, x));
    EXPECT_EQ(ReplayPowerLawConsistency(p), PowerLawConsistency(p));
    const TManifoldConstants constants = MakeManifoldConstants(p), replayedConstants = ReplayManifoldConstants(p);
    EXPECT_EQ(replayedConstants.inverseK, constants.inverseK);
    EXPECT_EQ(replayedConstants.inverseN, constants.inverseN);
    EXPECT_EQ(replayedConstants.slotFlowFactor, constants.slotFlowFactor);

    const TFlowSolution initial = ReplayInitialShearAndViscosity(p, s);
    InitialShearAndViscosity(p, s);
    auto expectFlowArrays = [&](const TFlowSolution& replayed, const char* step) {
        for (auto array : {&TFlowSolution::Q, &TFlowSolution::DelQ, &TFlowSolution::SRc, &TFlowSolution::SRs,
                           &TFlowSolution::VISc, &TFlowSolution::VISs, &TFlowSolution::P}) {
            ExpectSameArray(replayed.*array, s.*array, step);
        }
    };
    expectFlowArrays(initial, "first guess");

    TIterationHistory history;
    TFlowSolution solved = s;
    const SolveOutcome outcome = SolveManifold(p, solved, &history);
    s.P[1] = ReplayFirstGuessEntrancePressure(s, SegmentLength(p));
    EXPECT_EQ(s.P[1], history.initialEntrancePressure);

    for (int sweep = 0; sweep < history.sweepCount; ++sweep) {
        s.P[1] = history.entrancePressure[sweep];
        const TFlowSolution swept = ReplaySweepStations(p, s);
        SweepStations(p, s);
        expectFlowArrays(swept, "sweep");
        const TFlowSolution updated = ReplayUpdateShearAndViscosity(p, s);
        UpdateShearAndViscosity(p, s);
        expectFlowArrays(updated, "update");
        EXPECT_EQ(s.Q[kSegmentCount + 1], history.remainder[sweep]) << "sweep " << sweep + 1;
    }
    // The solve forms the slot viscosities that cannot fault only after its last
    // sweep: they are those its last update would have formed.
    for (auto array : {&TFlowSolution::DelQ, &TFlowSolution::SRc, &TFlowSolution::SRs, &TFlowSolution::VISc,
                       &TFlowSolution::VISs}) {
        ExpectSameArray(solved.*array, s.*array, "solved");
    }
    if (outcome == SolveOutcome::Converged) {
        const TFlowSolution uniformity = ReplayUniformity(p, solved);
        ExpectSameArray(uniformity.QDiff, solved.QDiff, "QDiff");
        EXPECT_EQ(uniformity.outflowStdDev, solved.outflowStdDev);
        EXPECT_EQ(uniformity.uniformity, solved.uniformity);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayFidelity, ::testing::Values(
    std::array<double, kParameterCount>{3.0, 0.1, 6.14, 3.0, 2.5, 66.0, 0.0254, 16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 33.0},
    std::array<double, kParameterCount>{3.0, 0.1, 6.14, 3.0, 2.5, 66.0, 0.0254, 16.0, 1.3, 10.0, 1.0, 1.0, 1.2, 33.0},
    std::array<double, kParameterCount>{2.5, -0.2, 5.61, 2.8, 2.2, 80.0, 0.03, 8.0, 1.1, 20.0, 2.0, 1.7, 1.05, 40.0},
    std::array<double, kParameterCount>{0.3, 0.1, 6.14, 3.0, 2.5, 66.0, 0.0254, 16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 33.0},
    std::array<double, kParameterCount>{10.692091175565997, -0.00049764502819834992, 7.1493701112743775,
                                        404.62908055851841, 0, 3.5059589717326398, -0.0002649869951013971,
                                        1248.832046724156, -11.160606669800638, 241.59559023106482,
                                        106.85261728452434, 1.410903032796595, 70.653234970982794,
                                        10.349011946610835},
    std::array<double, kParameterCount>{573.26773096594786, 0.030514823815468065, 1.7913959464835139,
                                        0.065970111138656487, 97.081595635552077, 0.076001387673454129,
                                        0.52304133520765628, 2.1967675077714763, 0.024991327284989127,
                                        0.025829690502928479, 0.1521769779275447, 2.1527525387853408,
                                        0.0090175882081006999, 0.79167245047059087}));

}  // namespace
}  // namespace fluvane
