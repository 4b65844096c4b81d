// Data files written from the entry texts: the layout people know from the
// README, and the texts coming back unchanged through the reader.

#include <gtest/gtest.h>

#include "engine/AnalysisParameters.h"
#include "run/DefaultCase.h"
#include "textfiles/DataFile.h"
#include "textfiles/DataFileText.h"

namespace fluvane {
namespace {

TDataValues DefaultTexts() {
    TDataValues texts;
    for (int k = 0; k < kParameterCount; ++k) texts[k] = kDefaultEntryTexts[k];
    return texts;
}

TEST(DataFileText, DefaultCaseIsTheReadmeExample) {
    const std::string expected =
        "   Entrance cross sectional area   Ain (cm2)    =  3.0\r\n"
        "   Cavity taper factor   gamma (-)              =  0.1\r\n"
        "   Entrance cavity perimeter   Pein (cm)        =  6.14\r\n"
        "   Entrance slot length   Lin (cm)              =  3.0\r\n"
        "   End slot length   Lend (cm)                  =  2.5\r\n"
        "   Die width   W (cm)                           =  66.0\r\n"
        "   Slot gap   H (cm)                            =  0.0254\r\n"
        "   Shape factor for viscous friction   lambda   =  16.0\r\n"
        "   Shape factor for inertia   alpha (-)         =  1.3\r\n"
        "   Reference viscosity   eta0 (Pa.s)            =  10.0\r\n"
        "   Reference shear rate   gamma0 (1/s)          =  1.0\r\n"
        "   Power-law index   n (-)                      =  0.5\r\n"
        "   Density   rho (g/cm3)                        =  1.2\r\n"
        "   Initial flow rate   Qin (cm3/s)              =  33.0\r\n";
    EXPECT_EQ(DataFileText(DefaultTexts()), expected);
}

// Whatever the user typed comes back byte for byte: unrounded digits, a decimal
// comma, exponents, UTF-8 and Shift-JIS bytes, an empty field, a text that is
// not a number (the run, not the file, rejects it).
TEST(DataFileText, TextsReadBackUnchanged) {
    const std::string samples[] = {"0.025400000000000001", "3,5",      "1.5E-3", "+7",
                                   "\xCE\xB7",             "\x83\xC1", "",       "abc",
                                   "=2",                   "1e309",    "\t4"};
    TDataValues texts = DefaultTexts();
    for (int k = 0; k < kParameterCount; ++k) texts[k] = samples[k % std::size(samples)];
    const std::optional<TDataValues> read = ExtractDataValues(SplitDataLines(DataFileText(texts)));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, texts);
}

TEST(DataFileText, LabelsArePlainAsciiWithEqualsInOneColumn) {
    for (int k = 0; k < kParameterCount; ++k) {
        const std::string label = DataFileLabel(k);
        EXPECT_EQ(label.size(), 48u) << label;
        for (unsigned char byte : label) EXPECT_LT(byte, 0x80) << label;
        EXPECT_EQ(label.find('='), std::string::npos) << label;
    }
}

}  // namespace
}  // namespace fluvane
