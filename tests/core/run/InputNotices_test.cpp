// Inputs that no die and no fluid can have: one notice each, naming the input,
// its value and why it is impossible. The run itself does not change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/core/engine/EngineTestSupport.h"
#include "run/InputNotices.h"
#include "tests/core/support/SeparatorGuard.h"

namespace fluvane {
namespace {

// One parameterised case: the suffix gtest adds to the test's name, a pointer to the member of
// TAnalysisParameters to overwrite, the value written there, and the one notice expected.
struct NoticeCase {
    const char* name;
    double TAnalysisParameters::*field;
    double value;
    const char* notice;  // nullptr: no notice
};

// The fixture holds no state; each test instance reads its NoticeCase through GetParam().
class ImpossibleInputs : public ::testing::TestWithParam<NoticeCase> {};

// Starting from DefaultCase means only one input differs from the defaults. ImpossibleInputNotices
// must return exactly that one notice, or an empty list when notice is null, so a notice raised by
// any default input would fail every case.
TEST_P(ImpossibleInputs, GetOneNoticeEach) {
    TAnalysisParameters parameters = DefaultCase();
    // The pointer to member picks the field, so one test body covers all thirteen named inputs.
    parameters.*GetParam().field = GetParam().value;
    const std::vector<std::string> expected =
        GetParam().notice ? std::vector<std::string>{GetParam().notice} : std::vector<std::string>{};
    EXPECT_EQ(ImpossibleInputNotices(parameters), expected);
}

using P = TAnalysisParameters;

// The lambda turns each case's name into the test's name suffix, so the names must be unique and
// hold only letters, digits and underscores. The HNegativeZero case checks that -0.0, which
// compares equal to zero, gets no notice, just as 0 does.
INSTANTIATE_TEST_SUITE_P(Cases, ImpossibleInputs, ::testing::Values(
    NoticeCase{"Ain", &P::entranceArea, -3,
               "Notice: Entrance cross sectional area Ain = -3 cm² is negative; "
               "an entrance cross sectional area must be positive."},
    NoticeCase{"Pein", &P::entrancePerimeter, -6.14,
               "Notice: Entrance cavity perimeter Pein = -6.14 cm is negative; "
               "an entrance cavity perimeter must be positive."},
    NoticeCase{"Lin", &P::entranceSlotLength, -3,
               "Notice: Entrance slot length Lin = -3 cm is negative; an entrance slot length must be positive."},
    NoticeCase{"Lend", &P::endSlotLength, -2.5,
               "Notice: End slot length Lend = -2.5 cm is negative; an end slot length must be positive."},
    NoticeCase{"W", &P::dieWidth, -66,
               "Notice: Die width W = -66 cm is negative; a die width must be positive."},
    NoticeCase{"H", &P::slotGap, -0.0254,
               "Notice: Slot gap H = -0.0254 cm is negative; a slot gap must be positive."},
    NoticeCase{"lambda", &P::frictionShapeFactor, -16,
               "Notice: Shape factor for viscous friction λ = -16 is negative; "
               "a shape factor for viscous friction must be positive."},
    NoticeCase{"alpha", &P::inertiaShapeFactor, -1.3,
               "Notice: Shape factor for inertia α = -1.3 is negative; "
               "a shape factor for inertia must be positive."},
    NoticeCase{"eta0", &P::referenceViscosity, -10,
               "Notice: Reference viscosity η0 = -10 Pa·s is negative; a reference viscosity must be positive."},
    NoticeCase{"gamma0", &P::referenceShearRate, -1,
               "Notice: Reference shear rate γ0 = -1 1/s is negative; a reference shear rate must be positive."},
    NoticeCase{"n", &P::powerLawIndex, -0.5,
               "Notice: Power-law index n = -0.5 is negative; a power-law index must be positive."},
    NoticeCase{"rho", &P::density, -1.2,
               "Notice: Density ρ = -1.2 g/cm³ is negative; a density must be positive."},
    NoticeCase{"Qin", &P::inletFlowRate, -1e-05,
               "Notice: Initial flow rate Qin = -1e-05 cm³/s is negative; an initial flow rate must be positive."},
    // A negative taper widens the cavity along the die; zeros are the arithmetic's to report.
    NoticeCase{"gammaNegative", &P::taperFactor, -0.1, nullptr},
    NoticeCase{"HZero", &P::slotGap, 0, nullptr},
    NoticeCase{"HNegativeZero", &P::slotGap, -0.0, nullptr},
    NoticeCase{"defaults", &P::slotGap, 0.0254, nullptr}),
    [](const ::testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.name); });

// The two bad inputs are written with Qin first, yet the slot gap notice must come first, because
// the notices follow the order of the entry fields (H before Qin) and not the order of assignment.
// With the comma separator, -0.0254 is written -0,0254.
TEST(ImpossibleInputNotices, FollowTheEntryOrderAndTheDecimalSeparator) {
    testing::SeparatorGuard comma(',');
    TAnalysisParameters parameters = DefaultCase();
    parameters.inletFlowRate = -33;
    parameters.slotGap = -0.0254;
    const std::vector<std::string> notices = ImpossibleInputNotices(parameters);
    // ASSERT stops the test here, so the two indexings below never read past a shorter vector.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], "Notice: Slot gap H = -0,0254 cm is negative; a slot gap must be positive.");
    // Only the first 36 characters are compared. That covers "Notice: Initial flow rate Qin = -33
    // " up to the space after the value, so the name, symbol and comma-free integer are checked
    // while the unit and reason that follow are not.
    EXPECT_EQ(notices[1].substr(0, 36), "Notice: Initial flow rate Qin = -33 ");
}

}  // namespace
}  // namespace fluvane
