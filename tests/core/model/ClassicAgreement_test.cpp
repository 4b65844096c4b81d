// The general model against the classic engine for power-law cases: the same
// equations (right-hand sides equal to rounding), the same answer where the
// classic scheme is exact (constant sections, Newtonian), and agreement within
// the classic scheme's discretisation error elsewhere (measured differences in
// docs/general-model.md).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelCases.h"
#include "engine/SolveManifold.h"
#include "engine/ManifoldEquations.h"
#include "engine/StepsForTests.h"
#include "model/CavityEquations.h"
#include "model/GeneralSolve.h"

namespace fluvane::model {
namespace {

using testing::RelativelyNear;

// A classic case from its fourteen values (Ain γ Pein Lin Lend W H λ α η0 γ0 n ρ Qin).
TAnalysisParameters ClassicCase(const std::array<double, 14>& v)
{
    TAnalysisParameters p;
    for (int k = 0; k < kParameterCount; ++k) p.*kParameterFields[k] = v[k];
    return p;
}

TGeneralCase GeneralCaseOf(const TAnalysisParameters& p)
{
    TGeneralCase c;
    c.die.width = p.dieWidth;
    c.die.cavity = {TCavityProfile::TKind::taper, p.entranceArea, p.entrancePerimeter, p.taperFactor, {}, {}, {}};
    c.die.land.entranceLength = p.entranceSlotLength;
    c.die.land.endLength = p.endSlotLength;
    c.die.gap.gap = p.slotGap;
    c.die.frictionShapeFactor = p.frictionShapeFactor;
    c.die.inertiaShapeFactor = p.inertiaShapeFactor;
    c.fluid.model = TFluidModel::power_law;
    c.fluid.eta0 = p.referenceViscosity;
    c.fluid.gamma0 = p.referenceShearRate;
    c.fluid.n = p.powerLawIndex;
    c.fluid.density = p.density;
    c.process.flow = p.inletFlowRate;
    c.process.temperature = 25;
    c.numerics.relativeTolerance = 1e-10;
    return c;
}

const std::array<double, 14> kDefault{3, 0.1, 6.14, 3, 2.5, 66, 0.0254, 16, 1.3, 10, 1, 0.5, 1.2, 33};
const std::array<double, 14> kWideTapered{2, 0.4, 5.0, 2.5, 1.8, 100, 0.03, 16, 1.3, 5, 1, 0.7, 1.1, 60};
const std::array<double, 14> kNearUniform{3, 0.4075, 6.14, 3, 2.5625, 66, 0.0254, 16, 1.3, 10, 1, 0.5, 1.2, 33};

// ---- The equations ----------------------------------------------------------------
// The classic right-hand side with the cavity viscosity of its own law,
// VISc = ((3n + 1)/(4n))^n·K·Γ^(n − 1), Γ = λ·Q·Pe/(8A²), equals the general one.
TEST(ClassicEquations, ThePowerLawRightHandSidesAreTheClassicOnes)
{
    for (const auto& values : {kDefault, kWideTapered}) {
        const TAnalysisParameters p = ClassicCase(values);
        const TGeneralCase c = GeneralCaseOf(p);
        const TDieProfiles profiles(c);
        const TFlowCurve curve(c.fluid, 1e-10);
        const TCavityEquations general(c, profiles, curve);
        const TManifoldConstants constants = MakeManifoldConstants(p);
        const double n = p.powerLawIndex, K = p.referenceViscosity * std::pow(p.referenceShearRate, 1 - n);
        for (const double x : {0.0, 13.2, 40.0, 60.5}) {
            for (const double Q : {33.0, 7.5, 0.2}) {
                const double P = 1.6e5, s = p.dieWidth - x;
                const double A = profiles.Area(s), Pe = profiles.Perimeter(s);
                const double Gamma = p.frictionShapeFactor * Q * Pe / (8 * A * A);
                const double VISc = std::pow((3 * n + 1) / (4 * n), n) * K * std::pow(Gamma, n - 1);
                const TSegmentProperties segment{p.slotGap, profiles.Land(s), 0, VISc, A, Pe};
                TStateVector dydx{}, y{};
                y[0] = Q, y[1] = P;
                ManifoldDerivatives(constants, segment, dydx, y, x);
                const double q = general.SlotFlow(P, s);
                EXPECT_TRUE(RelativelyNear(-q, dydx[0], 1e-13)) << "x = " << x << ", Q = " << Q;
                EXPECT_TRUE(RelativelyNear(-general.PressureGradient(Q, q, s), dydx[1], 1e-12)) << "x = " << x << ", Q = " << Q;
            }
        }
    }
}

// ---- Where the classic scheme is exact ---------------------------------------------
// Newtonian, constant sections, constant land: nothing the classic solve holds
// fixed across a segment changes, and its 50 Runge–Kutta steps are exact to far
// below its shooting tolerance of 1e-5 on the remainder.
TEST(ClassicAgreement, ConstantSectionsOfANewtonianFluidGiveTheClassicAnswer)
{
    const TAnalysisParameters p = ClassicCase({4, 0, 7.1, 3, 3, 50, 0.02, 14, 1.0, 2, 1, 1.0, 1.0, 20});
    TFlowSolution classic{};
    ASSERT_EQ(SolveManifold(p, classic), SolveOutcome::Converged);
    const TGeneralSolution general = SolveGeneralCase(GeneralCaseOf(p));
    for (int i = 1; i <= kSegmentCount + 1; ++i) {
        EXPECT_TRUE(RelativelyNear(general.stations[i - 1].P, classic.P[i], 1e-9)) << "station " << i;
        EXPECT_NEAR(general.stations[i - 1].Q, classic.Q[i], 1e-9 * p.inletFlowRate) << "station " << i;
    }
}

// ---- Within the classic discretisation error --------------------------------------
// The classic solve holds the cavity viscosity, area and perimeter of each of its
// 50 segments at their start values, an error of first order in the segment
// length; the differences below are those measured (docs/general-model.md) with
// a margin of 1.5, so that a change to either model that moves them shows.
struct TAgreement {
    const char* name;
    std::array<double, 14> values;
    double entrancePressure;  // relative
    double pressure;          // largest relative difference over the stations
    double flow;              // largest difference over the stations, relative to Qin
    double uniformity;        // absolute
};

class ClassicAgreement : public ::testing::TestWithParam<TAgreement> {};

TEST_P(ClassicAgreement, StationsAgreeWithinTheClassicDiscretisationError)
{
    const TAgreement a = GetParam();
    const TAnalysisParameters p = ClassicCase(a.values);
    TFlowSolution classic{};
    ASSERT_EQ(SolveManifold(p, classic), SolveOutcome::Converged);
    const TGeneralSolution general = SolveGeneralCase(GeneralCaseOf(p));
    ASSERT_EQ(general.stations.size(), 51u);
    EXPECT_TRUE(RelativelyNear(classic.P[1], general.entrancePressure, a.entrancePressure));
    for (int i = 1; i <= kSegmentCount + 1; ++i) {
        const TGeneralStation& st = general.stations[i - 1];
        EXPECT_DOUBLE_EQ(st.x, (i - 1) * p.dieWidth / kSegmentCount);
        EXPECT_TRUE(RelativelyNear(classic.P[i], st.P, a.pressure)) << "station " << i;
        EXPECT_NEAR(classic.Q[i], st.Q, a.flow * p.inletFlowRate) << "station " << i;
    }
    // The classic uniformity is sampled from the 50 segment outflows, the general
    // one integrated: the same figure to within the discretisation.
    EXPECT_NEAR(classic.uniformity, general.uniformity, a.uniformity);
}

INSTANTIATE_TEST_SUITE_P(PowerLaw, ClassicAgreement,
                         ::testing::Values(TAgreement{"default", kDefault, 2.3e-3, 3.6e-3, 1.6e-4, 3.5e-4},
                                           TAgreement{"wide_tapered", kWideTapered, 2.5e-3, 1.3e-2, 9.5e-4, 2.3e-3},
                                           TAgreement{"near_uniform", kNearUniform, 1.0e-3, 1.4e-2, 2.9e-3, 6.5e-3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane::model
