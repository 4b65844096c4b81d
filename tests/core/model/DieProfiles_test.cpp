// The die profiles along the cavity, read from the feed and evaluated at the
// distance s = L − x from the closed end.

#include <gtest/gtest.h>

#include <cmath>

#include "ModelCases.h"
#include "model/DieProfiles.h"

namespace fluvane::model {
namespace {

using testing::DefaultCase;

TEST(Interpolate, IsLinearBetweenPointsAndConstantBeyondThem)
{
    const std::vector<double> x{0, 10, 30}, v{2, 4, 3};
    EXPECT_DOUBLE_EQ(Interpolate(x, v, 0), 2);
    EXPECT_DOUBLE_EQ(Interpolate(x, v, 5), 3);
    EXPECT_DOUBLE_EQ(Interpolate(x, v, 10), 4);
    EXPECT_DOUBLE_EQ(Interpolate(x, v, 25), 3.25);
    EXPECT_DOUBLE_EQ(Interpolate(x, v, 30), 3);
    EXPECT_DOUBLE_EQ(Interpolate(x, v, -1), 2);
    EXPECT_DOUBLE_EQ(Interpolate(x, v, 31), 3);
}

TEST(TaperProfile, FollowsTheClassicFamilyAndClosesForAPositiveTaper)
{
    TGeneralCase c = DefaultCase();  // Ain 3, Pein 6.14, γ 0.1, Lin 3, Lend 2.5, W 66
    const TDieProfiles p(c);
    EXPECT_EQ(p.Length(), 66);
    EXPECT_EQ(p.Flow(), 33);
    EXPECT_TRUE(p.ClosesAtEnd());
    EXPECT_DOUBLE_EQ(p.Area(66), 3);  // s = L: the feed
    EXPECT_DOUBLE_EQ(p.Area(16.5), 3 * std::pow(0.25, 0.1));
    EXPECT_DOUBLE_EQ(p.Perimeter(16.5), 6.14 * std::pow(0.25, 0.05));
    EXPECT_EQ(p.Area(0), 0);
    EXPECT_DOUBLE_EQ(p.Area(1e-300), 3 * std::pow(1e-300 / 66, 0.1));  // no underflow near the end
    EXPECT_DOUBLE_EQ(p.Land(66), 3);
    EXPECT_DOUBLE_EQ(p.Land(0), 2.5);
    EXPECT_DOUBLE_EQ(p.Land(33), 2.75);
    EXPECT_DOUBLE_EQ(p.CavityVolume(), 3 * 66 / 1.1);
    EXPECT_DOUBLE_EQ(p.SlotVolume(), 0.0254 * 2.75 * 66);
    EXPECT_DOUBLE_EQ(p.Shift(10), 1);
    for (const double gamma : {0.0, -0.5}) {
        c.die.cavity.taperFactor = gamma;
        EXPECT_FALSE(TDieProfiles(c).ClosesAtEnd()) << gamma;
    }
}

// A centre-fed die is one half: L = W/2, Qin/2, tables from the feed outward.
TEST(TableProfiles, ACentreFedHalfReadsItsTablesFromTheFeed)
{
    TGeneralCase c = DefaultCase();
    c.die.feed = TFeed::centre;
    c.die.width = 40;
    c.die.cavity.kind = TCavityProfile::TKind::table;
    c.die.cavity.x = {0, 5, 20};
    c.die.cavity.area = {3, 2, 1};
    c.die.cavity.perimeter = {7, 6, 4};
    c.die.land.kind = TLandProfile::TKind::table;
    c.die.land.length = {{0, 10, 20}, {3, 2, 2.5}};
    c.die.gap.kind = TGapProfile::TKind::table;
    c.die.gap.table = {{0, 20}, {0.03, 0.02}};
    c.process.temperature.reset();
    c.process.temperatureTable = TTable{{0, 20}, {20, 30}};
    c.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::arrhenius, 50000, 0, 0, 25};
    const TDieProfiles p(c);
    EXPECT_EQ(p.Length(), 20);
    EXPECT_EQ(p.Flow(), 16.5);
    EXPECT_FALSE(p.ClosesAtEnd());
    EXPECT_DOUBLE_EQ(p.Area(20 - 5), 2);   // x = 5
    EXPECT_DOUBLE_EQ(p.Area(0), 1);        // x = 20, the closed end
    EXPECT_DOUBLE_EQ(p.Perimeter(20 - 2.5), 6.5);
    EXPECT_DOUBLE_EQ(p.Land(5), 2.25);     // x = 15
    EXPECT_DOUBLE_EQ(p.Gap(15), 0.0275);   // x = 5
    EXPECT_DOUBLE_EQ(p.Temperature(10), 25);
    EXPECT_DOUBLE_EQ(p.Shift(10), 1);
    EXPECT_DOUBLE_EQ(p.Shift(20), std::exp(50000 / 8.314462618 * (1 / 293.15 - 1 / 298.15)));
    EXPECT_DOUBLE_EQ(p.EndPieceLength(), 10);
    // ∫ A dx by trapezoids: 5·2.5 + 15·1.5
    EXPECT_DOUBLE_EQ(p.CavityVolume(), 35);
    // ∫ H·Ls dx, H = 0.03 − 0.0005x: ∫₀¹⁰ H·(3 − 0.1x) dx + ∫₁₀²⁰ H·(1.5 + 0.05x) dx
    const double slot = (0.9 - 0.0045 * 50 + 0.00005 * 1000 / 3) + (0.045 * 10 + (0.0015 - 0.00075) * 150 - 0.000025 * 7000 / 3);
    EXPECT_NEAR(p.SlotVolume(), slot, 1e-15);
}

}  // namespace
}  // namespace fluvane::model
