// Every fluid the model cannot use is refused with its case-file key and why.
#include "model/FlowCurve.h"
#include "model/ModelErrors.h"

#include "FluidsForTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fluvane::model {
namespace {

using namespace test;

// Copies the fluid and overwrites only its density, so a density refusal can be paired with any
// model.
TFluid WithDensity(TFluid fluid, double density)
{
    fluid.density = density;
    return fluid;
}

// Starts from a Newtonian fluid with viscosity 1 so that, in each case built here, the expected
// refusal is the one for the temperature-law field.
TFluid WithLaw(TTemperatureLaw law)
{
    TFluid fluid = Newtonian(1);
    fluid.temperature = law;
    return fluid;
}

// Each message names the case-file key, the bound it breaks and the offending value as printed,
// including "inf" and "nan" for non-finite input.
TEST(FluidRefusals, NameTheKeyAndWhy)
{
    using TLaw = TTemperatureLaw::TLaw;
    // An infinite viscosity passes a "> 0" test, so it shows that finiteness is checked as well.
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        TFluid fluid;
        const char* message;
    };
    // With η∞ = 0, Carreau–Yasuda n ≤ 0 and Cross m ≥ 1 get the longer high-shear message instead
    // of the plain bound. The power law's n = −0.5 gets "must be > 0". The two rising-stress
    // refusals report the shear rate where the slope is least, as the comments above them trace.
    // For example, Cross m = 3 with λ = 0.5 gives 2^(1/3)/0.5 ≈ 2.52 1/s.
    const TCase cases[] = {
        {Newtonian(0), "fluid.eta_Pa_s: must be > 0, got 0"},
        {Newtonian(inf), "fluid.eta_Pa_s: must be a finite number, got inf"},
        {PowerLaw(10, 1, -0.5), "fluid.n: must be > 0, got -0.5"},
        {PowerLaw(-1, 1, 0.5), "fluid.eta0_Pa_s: must be > 0, got -1"},
        {PowerLaw(10, 0, 0.5), "fluid.gamma0_1_s: must be > 0, got 0"},
        {CarreauYasuda(0, 0, 1, 0.5, 2), "fluid.eta0_Pa_s: must be > 0, got 0"},
        {CarreauYasuda(10, -0.1, 1, 0.5, 2), "fluid.eta_inf_Pa_s: must be >= 0, got -0.1"},
        {CarreauYasuda(10, 12, 1, 0.5, 2), "fluid.eta_inf_Pa_s: must be <= eta0_Pa_s (10), got 12"},
        {CarreauYasuda(10, 0, 0, 0.5, 2), "fluid.lambda_s: must be > 0, got 0"},
        {CarreauYasuda(10, 0, 1, 0.5, -2), "fluid.a: must be > 0, got -2"},
        {CarreauYasuda(10, 0, 1, std::nan(""), 2), "fluid.n: must be a finite number, got nan"},
        {CarreauYasuda(10, 0, 1, 0, 2),
         "fluid.n: must be > 0 with eta_inf_Pa_s = 0 (the stress eta*shear rate would level off or fall at high "
         "shear rates), got 0"},
        {CarreauYasuda(10, 0, 1, -0.3, 2),
         "fluid.n: must be > 0 with eta_inf_Pa_s = 0 (the stress eta*shear rate would level off or fall at high "
         "shear rates), got -0.3"},
        // dτ/dγ̇ ∝ β + (1 − β)(1 + y)^(p−1)(1 + n·y) is least at y* = −(p − 1 + n)/(n·p) = 6
        // (p = −0.75, n = −0.5): 0.001 − 0.999·7^−1.75·2 < 0, at γ̇ = √6 1/s.
        {CarreauYasuda(10, 0.01, 1, -0.5, 2),
         "fluid.n: the stress eta*shear rate falls with the shear rate near 2.449489742783178 1/s for eta0_Pa_s = "
         "10, eta_inf_Pa_s = 0.01, lambda_s = 1, a = 2: n must be >= 0 or eta_inf_Pa_s larger, got -0.5"},
        {Cross(10, 0, 1, 0), "fluid.m: must be > 0, got 0"},
        {Cross(10, 0, 1, 1),
         "fluid.m: must be < 1 with eta_inf_Pa_s = 0 (the stress eta*shear rate would level off or fall at high "
         "shear rates), got 1"},
        {Cross(10, 0, 1, 1.5),
         "fluid.m: must be < 1 with eta_inf_Pa_s = 0 (the stress eta*shear rate would level off or fall at high "
         "shear rates), got 1.5"},
        // Cross m = 3 is y = (λγ̇)³ with 1 + (1 − m)·y = 0 beyond y = 1/2; least slope at
        // y* = (m + 1)/(m − 1) = 2: 0.01 + 0.99·(1 − 2·2)/9 < 0, at γ̇ = 2^(1/3)/0.5 1/s.
        {Cross(10, 0.1, 0.5, 3),
         "fluid.m: the stress eta*shear rate falls with the shear rate near 2.5198420997897464 1/s for eta0_Pa_s = "
         "10, eta_inf_Pa_s = 0.1, lambda_s = 0.5, m = 3: m must be <= 1 or eta_inf_Pa_s larger, got 3"},
        {HerschelBulkley(-1, 2, 0.5), "fluid.tau0_Pa: must be >= 0, got -1"},
        {HerschelBulkley(10, 0, 0.5), "fluid.K_Pa_sn: must be > 0, got 0"},
        {HerschelBulkley(10, 2, 0), "fluid.n: must be > 0, got 0"},
        {WithDensity(Newtonian(1), -1.2), "fluid.density_g_cm3: must be >= 0, got -1.2"},
        {WithLaw({TLaw::arrhenius, -5, 0, 0, 25}), "fluid.temperature.activation_energy_J_mol: must be >= 0, got -5"},
        {WithLaw({TLaw::wlf, 0, -1, 51.6, 25}), "fluid.temperature.C1: must be >= 0, got -1"},
        {WithLaw({TLaw::wlf, 0, 17.44, 0, 25}), "fluid.temperature.C2_K: must be > 0, got 0"},
        {WithLaw({TLaw::arrhenius, 4e4, 0, 0, -280}),
         "fluid.temperature.reference_C: must be above absolute zero (-273.15), got -280"},
    };
    // Building the curve must throw TInvalidCase. If it returns instead, ADD_FAILURE prints the
    // message that was expected, so the failing case can be found. An exception of another type is
    // not caught and fails the test.
    for (const TCase& c : cases) {
        try {
            TFlowCurve curve(c.fluid, 1e-8);
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const TInvalidCase& error) {
            // The whole text is compared, so any change of wording, key name or number formatting
            // in the refusals breaks this test.
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

// The edge of monotony: a falling thinning term that η∞ just holds up is accepted.
TEST(FluidRefusals, AcceptRisingCurvesAtTheEdge)
{
    // n = −0.5, a = 2: the least slope β − (1 − β)·7^−1.75·2 is 0 at β = 0.0630...
    EXPECT_NO_THROW(TFlowCurve(CarreauYasuda(10, 0.64, 1, -0.5, 2), 1e-8));
    // Cross with η∞ = 0 is accepted just below m = 1. The Carreau–Yasuda line above has η∞/η0 =
    // 0.064, just above the 0.0630 edge worked out in its comment.
    EXPECT_NO_THROW(TFlowCurve(Cross(10, 0, 1, 0.99), 1e-8));
    // m = 1 is accepted once η∞ > 0, although the same m with η∞ = 0 is refused above.
    EXPECT_NO_THROW(TFlowCurve(Cross(10, 0.5, 1, 1), 1e-8));
    // A thinning index just above zero is accepted with η∞ = 0.
    EXPECT_NO_THROW(TFlowCurve(CarreauYasuda(10, 0, 1, 0.01, 2), 1e-8));
}

// The relative tolerance is checked when the curve is built, even for a Newtonian fluid.
TEST(FluidRefusals, RelativeToleranceMustBeUsable)
{
    try {
        // A tolerance of 0 lies outside the open range (0, 1) named in the message.
        TFlowCurve curve(Newtonian(1), 0);
        ADD_FAILURE() << "accepted a tolerance of 0";
    } catch (const TInvalidCase& error) {
        EXPECT_EQ(std::string(error.what()), "numerics.relative_tolerance: must be > 0 and < 1, got 0");
    }
}

}  // namespace
}  // namespace fluvane::model
