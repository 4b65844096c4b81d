// The temperature shift factor a_T against hand-computed values:
//   Arrhenius a_T = exp((E/R)·(1/T − 1/T_ref)), R = 8.314462618 J/(mol·K), T in K
//   WLF log₁₀ a_T = −C1·(T − T_ref)/(C2 + T − T_ref)
#include "model/FlowCurve.h"
#include "model/ModelErrors.h"

#include "FluidsForTests.h"

#include <gtest/gtest.h>

namespace fluvane::model {
namespace {

using namespace test;

TFluid WithArrhenius(double E, double referenceC)
{
    TFluid fluid = PowerLaw(10, 1, 0.5);
    fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::arrhenius, E, 0, 0, referenceC};
    return fluid;
}

TFluid WithWlf(double C1, double C2, double referenceC)
{
    TFluid fluid = PowerLaw(10, 1, 0.5);
    fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::wlf, 0, C1, C2, referenceC};
    return fluid;
}

TEST(ShiftFactor, HandComputedValues)
{
    struct TCase {
        TFluid fluid;
        double temperatureC, expected;
    };
    const TCase cases[] = {
        {WithArrhenius(40000, 25), 25, 1},
        {WithArrhenius(40000, 25), 35, 0.592363279346115},   // exp(4810.9·(1/308.15 − 1/298.15))
        {WithArrhenius(40000, 25), 15, 1.7506371541613253},
        {WithWlf(17.44, 51.6, 0), 0, 1},
        {WithWlf(17.44, 51.6, 0), 10, 0.0014751329666105512},  // 10^(−17.44·10/61.6)
        {WithWlf(17.44, 51.6, 0), -20, 109137671465.12738},     // 10^(17.44·20/31.6)
        {PowerLaw(10, 1, 0.5), 80, 1},                          // no law: no shift
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(ShiftFactor(c.fluid, c.temperatureC) / c.expected, 1, 1e-13) << c.temperatureC;
}

TEST(ShiftFactor, RefusesTemperaturesTheLawCannotUse)
{
    struct TCase {
        TFluid fluid;
        double temperatureC;
        const char* message;
    };
    const TCase cases[] = {
        {WithArrhenius(40000, 25), -273.15, "process.temperature_C: must be above absolute zero (-273.15), got -273.15"},
        {PowerLaw(10, 1, 0.5), -300, "process.temperature_C: must be above absolute zero (-273.15), got -300"},
        {WithWlf(17.44, 51.6, 0), -51.6, "process.temperature_C: must be above reference_C - C2_K (-51.6) for the WLF law, got -51.6"},
        {WithWlf(17.44, 51.6, 20), -40, "process.temperature_C: must be above reference_C - C2_K (-31.6) for the WLF law, got -40"},
    };
    for (const TCase& c : cases) {
        try {
            ShiftFactor(c.fluid, c.temperatureC);
            ADD_FAILURE() << "accepted " << c.temperatureC;
        } catch (const TInvalidCase& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace fluvane::model
