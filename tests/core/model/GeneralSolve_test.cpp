// The general solve against closed forms, its own symmetry and scaling laws, and
// its convergence as the tolerance tightens.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ModelCases.h"
#include "model/GeneralSolve.h"
#include "model/ModelErrors.h"

namespace fluvane::model {
namespace {

using testing::DefaultCase;
using testing::RelativelyNear;

// ---- Newtonian, constant sections, no inertia ----------------------------------
// dQ/dx = −G·P, dP/dx = −R·Q with G = H³/(12ηLs), R = ληPe²/(8A³), m = √(GR):
// Q = Qin·sinh(m(W − x))/sinh(mW), P = Qin·m·cosh(m(W − x))/(G·sinh(mW)), q = G·P.
struct TNewtonianDie {
    // Each field maps onto one case entry in NewtonianCase: viscosity, width, gap, land length,
    // cavity area, cavity perimeter, friction shape factor and feed flow.
    double eta, W, H, Ls, A, Pe, lambda, Qin;
};

// Evaluated in long double so the reference stays well inside the 1e-7 and 1e-12 tolerances it is
// compared at. The outflow q(x) is Qin·m·cosh/sinh, which equals G·P, so P is recovered by
// dividing q by G.
struct TNewtonianClosedForm {
    long double G, m, Qin, W;
    long double Q(long double x) const { return Qin * std::sinh(m * (W - x)) / std::sinh(m * W); }
    long double q(long double x) const { return Qin * m * std::cosh(m * (W - x)) / std::sinh(m * W); }
    long double P(long double x) const { return q(x) / G; }
    // 1 − σ/q̄ with ∫₀ᵂ q² dx = Qin²m²/sinh²(mW)·(W/2 + sinh(2mW)/(4m)).
    long double Uniformity() const
    {
        // The mean outflow per unit width is Qin/W, and the mean square is the integral of q²
        // divided by W.
        const long double sh = std::sinh(m * W), mean = Qin / W;
        // Uniformity is 1 − σ/q̄, with σ² taken as the mean square minus the squared mean.
        const long double meanSquare = Qin * Qin * m * m / (sh * sh) * (W / 2 + std::sinh(2 * m * W) / (4 * m)) / W;
        return 1 - std::sqrt(meanSquare - mean * mean) / mean;
    }
    // ∫₀ˣ A/Q dx' = A·sinh(mW)/(Qin·m)·ln[tanh(mW/2)/tanh(m(W − x)/2)]
    long double CavityResidence(long double A, long double x) const
    {
        // At x = W, tanh(0) = 0 makes the logarithm infinite, which is why the test only evaluates
        // this for x < W.
        return A * std::sinh(m * W) / (Qin * m) * std::log(std::tanh(m * W / 2) / std::tanh(m * (W - x) / 2));
    }
};

// A taper of 0 keeps the cavity section constant, and equal entrance and end lengths keep the land
// constant. With inertia off, this matches the closed form's assumptions.
TGeneralCase NewtonianCase(const TNewtonianDie& d)
{
    TGeneralCase c = DefaultCase();
    c.die.width = d.W;
    c.die.gap.gap = d.H;
    c.die.land.entranceLength = c.die.land.endLength = d.Ls;
    c.die.cavity.entranceArea = d.A;
    c.die.cavity.entrancePerimeter = d.Pe;
    c.die.cavity.taperFactor = 0;
    c.die.frictionShapeFactor = d.lambda;
    c.die.inertiaShapeFactor = 0;
    // The fluid is cleared before the Newtonian fields are set, so no parameter of DefaultCase's
    // fluid carries over.
    c.fluid = {};
    c.fluid.model = TFluidModel::newtonian;
    c.fluid.eta = d.eta;
    c.fluid.density = 1;
    c.process.flow = d.Qin;
    c.numerics.relativeTolerance = 1e-10;
    // 41 stations put one every W/40 along the width, including both ends.
    c.numerics.stations = 41;
    return c;
}

class NewtonianClosedForm : public ::testing::TestWithParam<TNewtonianDie> {};

TEST_P(NewtonianClosedForm, StationsAndFiguresMatchTheClosedForm)
{
    const TNewtonianDie d = GetParam();
    // For the first die, G = 0.0254³/(12·1·3) ≈ 4.55e-7 and R = 16·6.14²/(8·27) ≈ 2.79. That gives
    // m ≈ 1.13e-3 and m·W ≈ 0.074, so its outflow is nearly uniform.
    const long double G = d.H * d.H * d.H / (12 * d.eta * d.Ls);
    const long double R = d.lambda * d.eta * d.Pe * d.Pe / (8 * d.A * d.A * d.A);
    const TNewtonianClosedForm exact{G, std::sqrt(G * R), d.Qin, d.W};

    const TGeneralSolution s = SolveGeneralCase(NewtonianCase(d));

    EXPECT_TRUE(RelativelyNear(s.entrancePressure, exact.P(0), 1e-7));
    for (const TGeneralStation& st : s.stations) {
        EXPECT_TRUE(RelativelyNear(st.P, exact.P(st.x), 1e-7)) << "x = " << st.x;
        EXPECT_TRUE(RelativelyNear(st.q, exact.q(st.x), 1e-7)) << "x = " << st.x;
        // Q falls to 0 at the closed end, where a relative bound would be zero. The absolute floor
        // of 1e-9·Qin takes over there.
        EXPECT_NEAR(st.Q, exact.Q(st.x), std::max<double>(1e-7 * exact.Q(st.x), 1e-9 * d.Qin)) << "x = " << st.x;
        // The closed end is skipped because the cavity residence time diverges there, as its
        // formula shows.
        if (st.x < d.W) {
            // The slot adds its volume per unit width, H·Ls, divided by the local outflow q.
            const double slotResidence = d.H * d.Ls / exact.q(st.x);
            ASSERT_TRUE(st.residenceTime.has_value());
            EXPECT_TRUE(RelativelyNear(*st.residenceTime, exact.CavityResidence(d.A, st.x) + slotResidence, 1e-7));
        }
    }
    // Uniformity is near 1 for these dies, so comparing the complement 1 − uniformity relatively
    // is the stricter check.
    EXPECT_TRUE(RelativelyNear(1 - s.uniformity, 1 - exact.Uniformity(), 1e-6));
    // q falls monotonically from the feed: the largest deviations are at the ends.
    const long double mean = d.Qin / d.W;
    // cosh(m(W − x)) falls monotonically, so the deviation in percent is the larger of the feed's
    // excess and the closed end's shortfall.
    const double deviation = 100 * std::max<long double>(exact.q(0) / mean - 1, 1 - exact.q(d.W) / mean);
    EXPECT_TRUE(RelativelyNear(s.maxDeviationPct, deviation, 1e-7));
    // Mean residence is the total volume over the flow: (A + H·Ls)·W/Qin. The first die gives (3 +
    // 0.0762)·66/33 ≈ 6.15.
    EXPECT_TRUE(RelativelyNear(s.meanResidenceTime, (d.A + d.H * d.Ls) / d.Qin * d.W, 1e-12));
    // τc = η·λ·Q·Pe/(8A²) stays below 1 Pa where Q < 8A²/(ηλPe).
    const long double deadFlow = 8 * d.A * d.A / (d.eta * d.lambda * d.Pe);
    // Solving Q(x) = deadFlow gives sinh(m(W − x)) = deadFlow/Qin·sinh(mW), so this is the length
    // W − x of the dead zone measured back from the closed end. If deadFlow ≥ Qin, the whole width
    // is dead.
    const double deadZone = deadFlow >= d.Qin ? d.W : std::asinh(deadFlow / d.Qin * std::sinh(exact.m * d.W)) / exact.m;
    EXPECT_TRUE(RelativelyNear(s.deadZone, deadZone, 1e-7));
}

INSTANTIATE_TEST_SUITE_P(ConstantSections, NewtonianClosedForm,
                         ::testing::Values(TNewtonianDie{1, 66, 0.0254, 3, 3, 6.14, 16, 33},      // nearly uniform
                                           TNewtonianDie{20, 120, 0.05, 1.5, 0.8, 3.2, 16, 50},   // m·W ≈ 2.6
                                           TNewtonianDie{0.05, 30, 0.03, 2, 1.2, 4.5, 14.2, 4}));

// ---- Uniform outflow: circular taper γ* = 2n/(3n + 1), linear land -------------
// With q = q̄ everywhere Q = q̄(W − x), the friction gradient G is constant for
// γ = γ*, P = P0 − G·x, and the land follows the pressure: Lend = Lin·(1 − G·W/P0).
// The cavity closes at x = W and t(W) = Ain·W/(γ·Qin) + H·Lend/q̄.
TEST(UniformOutflowDesign, ClosedTaperGivesExactlyUniformOutflowAndTheClosedFormResidence)
{
    // γ* = 2n/(3n + 1) is 0.4 for n = 0.5 and 0.5 for n = 1.
    for (const double n : {0.5, 0.8, 1.0}) {
        TGeneralCase c = DefaultCase();
        c.fluid.n = n;
        c.die.inertiaShapeFactor = 0;
        c.numerics.relativeTolerance = 1e-10;
        // √(4π·Ain) is the perimeter of a circle of area Ain, which keeps the cavity section
        // circular.
        const double gamma = 2 * n / (3 * n + 1), Ain = 3, Pein = std::sqrt(4 * M_PI * Ain), Lin = 3, H = 0.0254;
        const double W = 66, Qin = 33, K = 10, lambda = 16, mean = Qin / W;
        // The power-law wall stress of slot flow at the mean outflow q̄. The entrance land of
        // length Lin then needs P0 = 2·Lin·τ/H.
        const double slotStress = K * std::pow((2 * n + 1) / n * 2 * mean / (H * H), n);
        const double P0 = 2 * Lin * slotStress / H;
        const double Gamma0 = lambda * Qin * Pein / (8 * Ain * Ain);
        // The cavity's pressure gradient at the feed. With γ = γ* it stays the same along the
        // whole cavity, so P falls linearly.
        const double G = K * std::pow((3 * n + 1) / (4 * n) * Gamma0, n) * Pein / Ain;
        c.die.cavity.taperFactor = gamma;
        c.die.cavity.entrancePerimeter = Pein;
        // The end land is shortened in proportion to the pressure left at x = W, so every point of
        // the slot passes q̄.
        c.die.land.endLength = Lin * (1 - G * W / P0);

        const TGeneralSolution s = SolveGeneralCase(c);

        EXPECT_TRUE(RelativelyNear(s.entrancePressure, P0, 1e-8)) << "n = " << n;
        EXPECT_LT(1 - s.uniformity, 1e-7) << "n = " << n;
        EXPECT_LT(s.maxDeviationPct, 1e-6) << "n = " << n;
        for (const TGeneralStation& st : s.stations) {
            EXPECT_TRUE(RelativelyNear(st.P, P0 - G * st.x, 1e-8)) << "x = " << st.x;
            EXPECT_NEAR(st.Q, mean * (W - st.x), 1e-9 * Qin) << "x = " << st.x;
        }
        const TGeneralStation& end = s.stations.back();
        // Exact equality holds: the closing taper must give Q of exactly 0 at the last station,
        // not just a small value.
        EXPECT_EQ(end.Q, 0.0);
        ASSERT_TRUE(end.residenceTime.has_value());
        EXPECT_TRUE(RelativelyNear(*end.residenceTime, Ain * W / (gamma * Qin) + H * c.die.land.endLength / mean, 1e-7));
    }
}

// ---- The closed end's station ---------------------------------------------------
TEST(ClosedEndStation, QIsZeroAndTheZeroOverZeroQuantitiesAreEmpty)
{
    // For one taper factor, records whether the closed end's cavity shear rate is expected empty
    // and whether its residence time is expected to exist.
    struct TExpected {
        double taper;
        bool shearRateEmpty;
        bool residenceFinite;
    };
    // Only the positive taper closes the cavity. There A and Q both reach 0, so the shear rate is
    // 0/0 and left empty, while the residence time stays finite. With a taper of 0 or −0.5 the
    // area stays open, so the shear rate is exactly 0 and the residence time A/Q has no value.
    for (const TExpected e : {TExpected{0.1, true, true}, TExpected{0.0, false, false}, TExpected{-0.5, false, false}}) {
        TGeneralCase c = DefaultCase();
        c.die.cavity.taperFactor = e.taper;
        const TGeneralStation end = SolveGeneralCase(c).stations.back();
        EXPECT_EQ(end.x, 66.0);
        EXPECT_EQ(end.Q, 0.0);
        EXPECT_EQ(end.SRc.has_value(), !e.shearRateEmpty) << "γ = " << e.taper;
        if (end.SRc) {
            EXPECT_EQ(*end.SRc, 0.0);
        }
        // The cavity viscosity at the closed end is empty for all three tapers, including those
        // whose shear rate there is exactly 0.
        EXPECT_FALSE(end.VISc.has_value());
        EXPECT_EQ(end.residenceTime.has_value(), e.residenceFinite) << "γ = " << e.taper;
        EXPECT_EQ(end.tauCavity, 0.0);  // a power law at rest
    }
}

// ---- Centre-fed = two end-fed halves ---------------------------------------------
TGeneralCase TableDie(double width)
{
    // Builds a die of piecewise-linear tables that span 0 to L, where L is the length the feed
    // type gives: half the width for a centre feed.
    TGeneralCase c = DefaultCase();
    c.die.width = width;
    // L is read from DefaultCase's feed before any caller changes it.
    const double L = c.die.feed == TFeed::centre ? width / 2 : width;
    c.die.cavity.kind = TCavityProfile::TKind::table;
    c.die.cavity.x = {0, 0.4 * L, L};
    c.die.cavity.area = {3, 2.1, 0.9};
    c.die.cavity.perimeter = {6.14, 5.2, 3.5};
    c.die.land.kind = TLandProfile::TKind::table;
    c.die.land.length = {{0, 0.7 * L, L}, {3, 2.8, 2.4}};
    c.die.gap.kind = TGapProfile::TKind::table;
    c.die.gap.table = {{0, L}, {0.0254, 0.0250}};
    c.process.temperature.reset();
    c.process.temperatureTable = TTable{{0, L}, {30, 24}};
    // The temperature falls from 30 to 24 along the cavity against a reference of 25, so the
    // Arrhenius shift changes sign of log along x.
    c.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::arrhenius, 40000, 0, 0, 25};
    return c;
}

// Results must be bit-identical, so the centre-fed path must perform the same arithmetic on the
// same half die as the end-fed one.
TEST(CentreFeed, EqualsTheEndFedHalfWithHalfTheFlowExactly)
{
    TGeneralCase centre = DefaultCase(), half = DefaultCase();
    centre.die.feed = TFeed::centre;
    half.die.width = 33;
    half.process.flow = 16.5;
    for (const bool tables : {false, true}) {
        if (tables) {
            // TableDie(66) is built end-fed with tables over 0 to 66. Every x column is then
            // replaced by the half die's, which spans 0 to 33, the centre-fed half length.
            centre = TableDie(66), half = TableDie(33);
            centre.die.feed = TFeed::centre;
            centre.die.cavity.x = half.die.cavity.x;
            centre.die.land.length.x = half.die.land.length.x;
            centre.die.gap.table.x = half.die.gap.table.x;
            centre.process.temperatureTable = half.process.temperatureTable;
            // The end-fed half carries half the feed flow, 33/2.
            half.process.flow = 16.5;
        }
        const TGeneralSolution a = SolveGeneralCase(centre), b = SolveGeneralCase(half);
        EXPECT_EQ(a.entrancePressure, b.entrancePressure);
        EXPECT_EQ(a.uniformity, b.uniformity);
        EXPECT_EQ(a.maxDeviationPct, b.maxDeviationPct);
        EXPECT_EQ(a.meanResidenceTime, b.meanResidenceTime);
        EXPECT_EQ(a.deadZone, b.deadZone);
        ASSERT_EQ(a.stations.size(), b.stations.size());
        for (std::size_t i = 0; i < a.stations.size(); ++i) {
            EXPECT_EQ(a.stations[i].x, b.stations[i].x);
            EXPECT_EQ(a.stations[i].P, b.stations[i].P);
            EXPECT_EQ(a.stations[i].Q, b.stations[i].Q);
            EXPECT_EQ(a.stations[i].QDiff, b.stations[i].QDiff);
            EXPECT_EQ(a.stations[i].residenceTime, b.stations[i].residenceTime);
        }
    }
}

// ---- Tolerance -------------------------------------------------------------------
struct TNamedCase {
    // The label passed to SCOPED_TRACE, so a failure names the case it came from.
    const char* name;
    TGeneralCase generalCase;
};

// The default case plus variants with a strong or negative taper, a shear-thickening fluid, heavy
// inertia, a yield stress and table profiles. Each variant starts again from DefaultCase, so
// changes do not accumulate.
std::vector<TNamedCase> VariedCases()
{
    std::vector<TNamedCase> cases{{"default", DefaultCase()}};
    TGeneralCase c = DefaultCase();
    c.die.cavity.taperFactor = 0.9;
    cases.push_back({"taper 0.9", c});
    c = DefaultCase();
    c.die.cavity.taperFactor = -0.5;
    cases.push_back({"taper -0.5", c});
    c = DefaultCase();
    c.fluid.n = 1.5;
    c.die.cavity.taperFactor = 0.7;
    cases.push_back({"n 1.5, taper 0.7", c});
    c = DefaultCase();
    // Raising only the density strengthens the inertia term.
    c.fluid.density = 300;
    cases.push_back({"strong inertia", c});
    c = DefaultCase();
    c.fluid = {};
    c.fluid.model = TFluidModel::herschel_bulkley;
    // Herschel–Bulkley values are set on a cleared fluid, so only τ0, K, n and density are given.
    c.fluid.tau0 = 20, c.fluid.K = 10, c.fluid.n = 0.5, c.fluid.density = 1.2;
    cases.push_back({"Herschel-Bulkley", c});
    cases.push_back({"tables", TableDie(66)});
    return cases;
}

TEST(Tolerance, TighteningFrom1e8To1e10ChangesNothingBeyond1e7)
{
    // Each case is copied so both tolerances are set on the same starting case.
    for (TNamedCase named : VariedCases()) {
        TGeneralCase c = named.generalCase;
        c.numerics.relativeTolerance = 1e-8;
        const TGeneralSolution loose = SolveGeneralCase(c);
        c.numerics.relativeTolerance = 1e-10;
        const TGeneralSolution tight = SolveGeneralCase(c);
        SCOPED_TRACE(named.name);
        EXPECT_TRUE(RelativelyNear(loose.entrancePressure, tight.entrancePressure, 1e-7));
        EXPECT_TRUE(RelativelyNear(1 - loose.uniformity, 1 - tight.uniformity, 1e-7));
        // maxDeviationPct is in percent, so 1e-5 percentage points is 1e-7 of q̄.
        EXPECT_NEAR(loose.maxDeviationPct, tight.maxDeviationPct, 1e-5);  // 1e-7 of q̄
        EXPECT_TRUE(RelativelyNear(loose.deadZone, tight.deadZone, 1e-7));
        for (std::size_t i = 0; i < tight.stations.size(); ++i) {
            const TGeneralStation &a = loose.stations[i], &b = tight.stations[i];
            EXPECT_TRUE(RelativelyNear(a.P, b.P, 1e-7)) << "x = " << b.x;
            EXPECT_TRUE(RelativelyNear(a.q, b.q, 1e-7)) << "x = " << b.x;
            // The absolute floor of 1e-9 of the feed flow covers stations where Q is at or near
            // zero.
            EXPECT_NEAR(a.Q, b.Q, std::max(1e-7 * b.Q, 1e-9 * c.process.flow)) << "x = " << b.x;
        }
    }
}

// ---- Scaling without inertia -----------------------------------------------------
TEST(PowerLawScaling, FlowAndConsistencyLeaveTheDistributionAndScaleThePressure)
{
    TGeneralCase base = DefaultCase();
    // Inertia is switched off because the pure power-law scaling below holds only without it.
    base.die.inertiaShapeFactor = 0;
    base.numerics.relativeTolerance = 1e-10;
    const TGeneralSolution reference = SolveGeneralCase(base);
    struct TScaling {
        double flow, consistency, pressure;
    };
    // Each pressure factor is flow^0.5·consistency: 4^0.5 = 2, 0.01^0.5 = 0.1, 1·7 = 7, and
    // 9^0.5·0.5 = 1.5.
    for (const TScaling k : {TScaling{4, 1, 2}, TScaling{0.01, 1, 0.1}, TScaling{1, 7, 7}, TScaling{9, 0.5, 1.5}}) {
        TGeneralCase c = base;
        c.process.flow *= k.flow;
        c.fluid.eta0 *= k.consistency;
        const TGeneralSolution s = SolveGeneralCase(c);
        EXPECT_TRUE(RelativelyNear(s.entrancePressure, k.pressure * reference.entrancePressure, 1e-8));
        EXPECT_TRUE(RelativelyNear(1 - s.uniformity, 1 - reference.uniformity, 1e-8));
        EXPECT_TRUE(RelativelyNear(s.maxDeviationPct, reference.maxDeviationPct, 1e-8));
        for (std::size_t i = 0; i < s.stations.size(); ++i)
            EXPECT_NEAR(s.stations[i].QDiff, reference.stations[i].QDiff, 1e-7) << "x = " << s.stations[i].x;
    }
}

// ---- Temperature -----------------------------------------------------------------
// A power law at a_T is the power law with η0·a_T^n: η = a_T·K·(a_T·γ̇)^(n − 1).
TEST(Temperature, AShiftedPowerLawIsThePowerLawWithItsConsistencyScaled)
{
    TGeneralCase shifted = DefaultCase();
    shifted.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::arrhenius, 40000, 0, 0, 25};
    shifted.process.temperature = 35;
    shifted.numerics.relativeTolerance = 1e-10;
    // 308.15 K is 35 °C and 298.15 K is the 25 °C reference. The shift is below 1 because the melt
    // is hotter than the reference.
    const double aT = std::exp(40000 / 8.314462618 * (1 / 308.15 - 1 / 298.15));
    TGeneralCase scaled = DefaultCase();
    // The matching unshifted case scales η0 by a_T^0.5, the a_T^n of the comment above with n =
    // 0.5.
    scaled.fluid.eta0 *= std::pow(aT, 0.5);
    scaled.numerics.relativeTolerance = 1e-10;
    const TGeneralSolution a = SolveGeneralCase(shifted), b = SolveGeneralCase(scaled);
    EXPECT_TRUE(RelativelyNear(a.entrancePressure, b.entrancePressure, 1e-8));
    EXPECT_TRUE(RelativelyNear(1 - a.uniformity, 1 - b.uniformity, 1e-8));
    for (std::size_t i = 0; i < a.stations.size(); ++i) EXPECT_TRUE(RelativelyNear(a.stations[i].q, b.stations[i].q, 1e-8));
    // Station 3's slot viscosity is checked as well as the pressures and outflows.
    EXPECT_TRUE(RelativelyNear(a.stations[3].VISs, b.stations[3].VISs, 1e-8));
}

TEST(Temperature, AnEvenTableIsTheConstantTemperature)
{
    TGeneralCase constant = DefaultCase(), table = DefaultCase();
    constant.fluid.temperature = table.fluid.temperature = TTemperatureLaw{TTemperatureLaw::TLaw::wlf, 0, 8.86, 101.6, 25};
    constant.process.temperature = 40;
    table.process.temperature.reset();
    // A table holding 40 at every point must give the same solution as a constant 40 °C.
    table.process.temperatureTable = TTable{{0, 20, 66}, {40, 40, 40}};
    const TGeneralSolution a = SolveGeneralCase(constant), b = SolveGeneralCase(table);
    EXPECT_TRUE(RelativelyNear(a.entrancePressure, b.entrancePressure, 1e-7));
    // Interpolating between equal values gives exactly 40, so the comparison is exact.
    EXPECT_EQ(b.stations[7].T, 40.0);
}

// ---- The largest deviation over the whole width -----------------------------------
// A land that is shortest at x = 0.3·W puts the largest outflow there, between
// the stations of a coarse grid.
TEST(MaxDeviation, CoversTheWholeWidthNotOnlyTheStations)
{
    TGeneralCase c = DefaultCase();
    c.die.land.kind = TLandProfile::TKind::table;
    // The land is shortest, at 2.2, at x = 19.8 = 0.3·66.
    c.die.land.length = {{0, 19.8, 66}, {3, 2.2, 3}};
    // Three stations sit at x = 0, 33 and 66, all away from the shortest land.
    c.numerics.stations = 3;
    const TGeneralSolution coarse = SolveGeneralCase(c);
    // 6601 stations are spaced 0.01 cm apart, so 19.8 falls on station 1980.
    c.numerics.stations = 6601;  // x = 19.8 cm is station 1980
    const TGeneralSolution fine = SolveGeneralCase(c);
    double fineLargest = 0, coarseLargest = 0;
    for (const auto& st : fine.stations) fineLargest = std::max(fineLargest, std::abs(st.QDiff));
    for (const auto& st : coarse.stations) coarseLargest = std::max(coarseLargest, std::abs(st.QDiff));
    // QDiff is in percent, and the fine grid's largest deviation must exceed the coarse grid's by
    // more than one percentage point.
    EXPECT_GT(fineLargest, coarseLargest + 1);
    // The coarse run's maxDeviationPct still matches the fine station maximum, so it is found over
    // the whole width and not only at its three stations.
    EXPECT_TRUE(RelativelyNear(coarse.maxDeviationPct, fineLargest, 1e-6));
    EXPECT_TRUE(RelativelyNear(fine.maxDeviationPct, fineLargest, 1e-6));
}

// ---- Refusals --------------------------------------------------------------------
std::string RefusalOf(const TGeneralCase& c)
{
    // Returns the TNoSteadySolution message, or an empty string if the solve succeeds. Any other
    // exception propagates and fails the calling test.
    try {
        SolveGeneralCase(c);
    } catch (const TNoSteadySolution& refusal) {
        return refusal.what();
    }
    return "";
}

// A Herschel–Bulkley fluid whose slot at the closed end would need more than the
// flow to reach its yield pressure: the least flow the die delivers, with the
// closed end's slot just yielding, is already more than asked for.
TEST(Refusals, ASlotThatDoesNotYieldAtTheClosedEndIsRefused)
{
    TGeneralCase stiff = DefaultCase();
    stiff.fluid = {};
    stiff.fluid.model = TFluidModel::herschel_bulkley;
    stiff.fluid.tau0 = 400, stiff.fluid.K = 10, stiff.fluid.n = 0.5, stiff.fluid.density = 1.2;
    // At τ0 = 400, a flow of 0.001 cm³/s is below the least flow the die delivers with the closed
    // end's slot just yielding.
    stiff.process.flow = 0.001;
    EXPECT_EQ(RefusalOf(stiff), "the slot does not yield at the closed end: no flow reaches it at the flow of 0.001 cm³/s");
    // The same fluid at 10 cm³/s solves without refusal.
    stiff.process.flow = 10;
    EXPECT_EQ(RefusalOf(stiff), "");
}

// With γ > 1/2 the inertia term grows without bound at the closed end: a higher
// closed-end pressure drives a larger outflow there whose deceleration recovers
// more pressure, and the feed flow passes a maximum or levels off below what is
// asked for.
TEST(Refusals, AFeedFlowThatLevelsOffUnderInertiaIsRefused)
{
    TGeneralCase heavy = DefaultCase();
    heavy.fluid.density = 300;
    heavy.die.cavity.taperFactor = 0.75;
    heavy.process.flow = 33;
    // With density 300 and taper 0.75, the default flow of 33 is still reachable.
    EXPECT_EQ(RefusalOf(heavy), "");
    heavy.process.flow = 99;
    const std::string refusal = RefusalOf(heavy);
    const std::string prefix = "no closed-end pressure delivers the flow of 99 cm³/s: the feed flow reaches at most ";
    // rfind with position 0 only matches at the start, so this asserts that the message begins
    // with the prefix.
    ASSERT_EQ(refusal.rfind(prefix, 0), 0u) << refusal;
    // stod parses the reported maximum flow and stops at the space before the unit.
    const double most = std::stod(refusal.substr(prefix.size()));
    // The reported maximum must lie between the flow that solved and the flow that was refused.
    EXPECT_GT(most, 33);
    EXPECT_LT(most, 99);
    EXPECT_NE(refusal.find("cm³/s (the cavity's inertia limits it)"), std::string::npos);
}

}  // namespace
}  // namespace fluvane::model
