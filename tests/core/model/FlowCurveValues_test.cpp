// Viscosity and stress of each model at hand-computed points.
#include "model/FlowCurve.h"

#include "FluidsForTests.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fluvane::model {
namespace {

using namespace test;

// Each case pairs a fluid and a shear rate with a viscosity worked out by hand from that model's
// law; the trailing comments show the arithmetic, for example 10·4^−0.5 = 5 for the power law.
TEST(FlowCurveValues, ViscosityAndStressAtHandComputedPoints)
{
    struct TCase {
        TFluid fluid;
        double shearRate, viscosity;
    };
    const TCase cases[] = {
        {Newtonian(3), 0, 3},
        {Newtonian(3), 250, 3},
        {PowerLaw(10, 1, 0.5), 4, 5},                              // 10·4^−0.5
        {PowerLaw(2, 100, 0.3), 100, 2},                           // η0 at γ0
        {CarreauYasuda(10, 0, 1, 0.5, 2), 1, 8.408964152537145},   // 10·2^−0.25
        {CarreauYasuda(10, 0.5, 0.1, 0, 1), 30, 2.875},            // 0.5 + 9.5·(1 + 3)^−1
        {CarreauYasuda(10, 0, 1, 0.5, 2), 0, 10},                  // η0 at rest
        {Cross(10, 0.1, 1, 0.7), 1, 5.05},                         // 0.1 + 9.9/2
        {Cross(10, 0, 0.5, 0.5), 8, 10.0 / 3},                     // 10/(1 + 4^0.5)
        {HerschelBulkley(10, 2, 0.5), 4, 3.5},                     // (10 + 2·2)/4
        {HerschelBulkley(0, 2, 1), 7, 2},
    };
    for (const TCase& c : cases) {
        const TFlowCurve curve(c.fluid, 1e-8);
        // Dividing by the expected viscosity makes this a relative check at 1e-14; no expected
        // viscosity in the table is zero.
        EXPECT_NEAR(curve.Viscosity(c.shearRate) / c.viscosity, 1, 1e-14) << c.shearRate;
        // The tolerance scales with η·γ̇, so at a shear rate of 0 it is 0 and the stress must come
        // out exactly 0.
        EXPECT_NEAR(curve.Stress(c.shearRate), c.viscosity * c.shearRate, 1e-13 * c.viscosity * c.shearRate)
            << c.shearRate;
    }
}

// Only the Herschel–Bulkley curve reports its τ0 as a yield stress; the power law and Cross curves
// report exactly 0.
TEST(FlowCurveValues, YieldStressOnlyForHerschelBulkley)
{
    EXPECT_EQ(TFlowCurve(HerschelBulkley(12.5, 2, 0.5), 1e-8).YieldStress(), 12.5);
    EXPECT_EQ(TFlowCurve(PowerLaw(10, 1, 0.5), 1e-8).YieldStress(), 0);
    EXPECT_EQ(TFlowCurve(Cross(10, 0, 1, 0.6), 1e-8).YieldStress(), 0);
}

}  // namespace
}  // namespace fluvane::model
