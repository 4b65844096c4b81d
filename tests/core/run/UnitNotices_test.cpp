// Units written after the values of a data file: the value is read in its
// input's unit whatever follows it, and a word naming another unit gets a
// notice with the text, the unit it is read in and what it would be in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/UnitNotices.h"

namespace fluvane {
namespace {

// The data lines of the default case with line k (0-based) replaced.
TDataLines LinesWith(int k, const std::string& line) {
    TDataLines lines = {"Ain = 3.0",   "gamma = 0.1", "Pein = 6.14", "Lin = 3.0",  "Lend = 2.5",
                        "W = 66.0",    "H = 0.0254",  "lambda = 16.0", "alpha = 1.3", "eta0 = 10.0",
                        "gamma0 = 1.0", "n = 0.5",    "rho = 1.2",   "Qin = 33.0"};
    lines[k] = line;
    return lines;
}

struct UnitCase {
    const char* name;
    int line;          // 0-based
    const char* text;  // the whole data line
    const char* notice;  // nullptr: none
};

class UnitsAfterValues : public ::testing::TestWithParam<UnitCase> {};

TEST_P(UnitsAfterValues, AreNoticedWhenNotTheInputsOwn) {
    const std::vector<std::string> expected =
        GetParam().notice ? std::vector<std::string>{GetParam().notice} : std::vector<std::string>{};
    EXPECT_EQ(UnitNotices(LinesWith(GetParam().line, GetParam().text), '.'), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnitsAfterValues, ::testing::Values(
    // Another unit of the same quantity: what the value would be in the input's unit.
    UnitCase{"gapInMm", 6, "Slot gap   H (cm) =  0.254 mm", "Notice: line 7, Slot gap H: \"0.254 mm\" is read as "
                                                              "0.254 cm; 0.254 mm would be 0.0254 cm."},
    UnitCase{"gapInMicrons", 6, "H = 254 µm", "Notice: line 7, Slot gap H: \"254 µm\" is read as 254 cm; 254 µm "
                                               "would be 0.0254 cm."},
    UnitCase{"gapInUm", 6, "H = 254 um", "Notice: line 7, Slot gap H: \"254 um\" is read as 254 cm; 254 um would be "
                                          "0.0254 cm."},
    UnitCase{"gapInMils", 6, "H = 10 mil", "Notice: line 7, Slot gap H: \"10 mil\" is read as 10 cm; 10 mil would be "
                                            "0.0254 cm."},
    UnitCase{"widthInInches", 5, "W = 26 inch", "Notice: line 6, Die width W: \"26 inch\" is read as 26 cm; 26 inch "
                                                 "would be 66.04 cm."},
    UnitCase{"widthInMetres", 5, "W = 0.66 m", "Notice: line 6, Die width W: \"0.66 m\" is read as 0.66 cm; 0.66 m "
                                                "would be 66 cm."},
    UnitCase{"areaInMm2", 0, "Ain = 300 mm2", "Notice: line 1, Entrance cross sectional area Ain: \"300 mm2\" is read "
                                               "as 300 cm²; 300 mm2 would be 3 cm²."},
    UnitCase{"viscosityInMPas", 9, "eta0 = 10000 mPa·s", "Notice: line 10, Reference viscosity η0: \"10000 mPa·s\" is "
                                                          "read as 10000 Pa·s; 10000 mPa·s would be 10 Pa·s."},
    UnitCase{"viscosityInCp", 9, "eta0 = 10000 cP", "Notice: line 10, Reference viscosity η0: \"10000 cP\" is read as "
                                                     "10000 Pa·s; 10000 cP would be 10 Pa·s."},
    UnitCase{"densityInKgM3", 12, "rho = 1200 kg/m3", "Notice: line 13, Density ρ: \"1200 kg/m3\" is read as 1200 "
                                                       "g/cm³; 1200 kg/m3 would be 1.2 g/cm³."},
    UnitCase{"flowInLMin", 13, "Qin = 1.98 L/min", "Notice: line 14, Initial flow rate Qin: \"1.98 L/min\" is read as "
                                                    "1.98 cm³/s; 1.98 L/min would be 33 cm³/s."},
    UnitCase{"bracketed", 6, "H = 0.254 (mm)", "Notice: line 7, Slot gap H: \"0.254 mm\" is read as 0.254 cm; "
                                                "0.254 mm would be 0.0254 cm."},
    // A unit of another quantity, or any unit after a pure number.
    UnitCase{"gapInKPa", 6, "H = 0.254 kPa", "Notice: line 7, Slot gap H: \"0.254 kPa\" is read as 0.254 cm; kPa is "
                                              "not a unit of length."},
    UnitCase{"areaInCm", 0, "Ain = 3.0 cm", "Notice: line 1, Entrance cross sectional area Ain: \"3.0 cm\" is read as "
                                             "3.0 cm²; cm is not a unit of area."},
    UnitCase{"flowInMPa", 13, "Qin = 33 MPa", "Notice: line 14, Initial flow rate Qin: \"33 MPa\" is read as 33 cm³/s; "
                                               "MPa is not a unit of flow rate."},
    UnitCase{"taperInMm", 1, "gamma = 0.1 mm", "Notice: line 2, Cavity taper factor γ: \"0.1 mm\" is read as the pure "
                                                "number 0.1; γ has no unit."},
    // The input's own unit, in any spelling, plain numbers, words that are no
    // unit, and texts that are no number (the run reports those) get none.
    UnitCase{"ownUnit", 6, "H = 0.0254 cm", nullptr},
    UnitCase{"ownAreaSpelling", 0, "Ain = 3.0 cm2", nullptr},
    UnitCase{"ownFlowSpelling", 13, "Qin = 33.0 cm3/s", nullptr},
    UnitCase{"ownViscositySpelling", 9, "eta0 = 10.0 Pa.s", nullptr},
    UnitCase{"plain", 6, "H = 0.0254", nullptr},
    UnitCase{"comment", 6, "H = 0.0254 slot gap", nullptr},
    UnitCase{"notANumber", 6, "H = 0.254mm mm", nullptr},
    UnitCase{"caseMatters", 6, "H = 0.254 MM", nullptr}),
    [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST(UnitNotices, FollowTheLinesAndTheDecimalSeparatorAndSkipUnusedLines) {
    TDataLines lines = LinesWith(6, "H = 0,254 mm");
    lines[5] = "W = 0,66 m";
    lines[11] = "n = 0,5 mm";
    EXPECT_EQ(UnitNotices(lines, ','),
              (std::vector<std::string>{
                  "Notice: line 6, Die width W: \"0,66 m\" is read as 0,66 cm; 0,66 m would be 66 cm.",
                  "Notice: line 7, Slot gap H: \"0,254 mm\" is read as 0,254 cm; 0,254 mm would be 0,0254 cm.",
                  "Notice: line 12, Power-law index n: \"0,5 mm\" is read as the pure number 0,5; n has no unit."}));
    std::array<bool, kParameterCount> used;
    used.fill(true);
    used[11] = false;  // a greyed field keeps its text
    EXPECT_EQ(UnitNotices(lines, ',', used).size(), 2u);
}

}  // namespace
}  // namespace fluvane
