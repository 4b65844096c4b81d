#pragma once
// Cases shared by the general model's tests: the classic default die and fluid
// (a power law) as a general case, and relative closeness.

#include <gtest/gtest.h>

#include <cmath>

#include "model/GeneralCase.h"

namespace fluvane::model::testing {

// Ain 3 cm², γ 0.1, Pein 6.14 cm, Lin 3 cm, Lend 2.5 cm, W 66 cm, H 0.0254 cm,
// λ 16, α 1.3, η0 10 Pa·s, γ0 1/s, n 0.5, ρ 1.2 g/cm³, Qin 33 cm³/s.
inline TGeneralCase DefaultCase()
{
    TGeneralCase c;
    c.die.feed = TFeed::end;
    c.die.width = 66;
    c.die.cavity.entranceArea = 3;
    c.die.cavity.entrancePerimeter = 6.14;
    c.die.cavity.taperFactor = 0.1;
    c.die.land.entranceLength = 3;
    c.die.land.endLength = 2.5;
    c.die.gap.gap = 0.0254;
    c.die.frictionShapeFactor = 16;
    c.die.inertiaShapeFactor = 1.3;
    c.fluid.model = TFluidModel::power_law;
    c.fluid.eta0 = 10;
    c.fluid.gamma0 = 1;
    c.fluid.n = 0.5;
    c.fluid.density = 1.2;
    c.process.flow = 33;
    c.process.temperature = 25;
    return c;
}

inline ::testing::AssertionResult RelativelyNear(double actual, double expected, double tolerance)
{
    if (std::abs(actual - expected) <= tolerance * std::abs(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                         << std::abs(actual - expected) / std::abs(expected) << " relative, more than "
                                         << tolerance;
}

}  // namespace fluvane::model::testing
