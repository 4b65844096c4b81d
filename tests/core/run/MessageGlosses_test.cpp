// The English glosses the console and the status bar add after the Japanese
// messages of the number, file and arithmetic layer.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Errors.h"
#include "run/CalculationRun.h"
#include "run/MessageGlosses.h"
#include "run/DefaultCase.h"
#include "tests/core/support/TempDirectory.h"
#include "textfiles/InOutError.h"

namespace fluvane {
namespace {

// One gloss case: the message as the lower layer builds it, the 0-based index of the entry field
// being read (nullopt when the fault is not tied to a field), and the full text expected back.
// Index 6, for example, is glossed as "Slot gap H, field 7".
struct GlossCase {
    const char* name;
    std::string message;
    std::optional<int> field;
    const char* glossed;
};

class Glosses : public ::testing::TestWithParam<GlossCase> {};

// GlossedMessage returns the message, a space and the bracketed English gloss; a message it does
// not recognise comes back unchanged.
TEST_P(Glosses, FollowTheMessage) {
    EXPECT_EQ(GlossedMessage(GetParam().message, GetParam().field), GetParam().glossed);
}

// The expected texts show a trailing period on messages passed through ErrorBoxText, while
// notANumberAnywhere uses the bare message and has none; the gloss follows either form. An
// overflow tied to a field is glossed "too large for a number", and one without a field
// "floating-point overflow". Code 112 has no wording of its own, so its gloss carries the number.
// quotedEnglish shows that quotes alone do not trigger the not-a-number gloss.
INSTANTIATE_TEST_SUITE_P(Messages, Glosses, ::testing::Values(
    GlossCase{"notANumber", ErrorBoxText(EConvertError("0,0254").message()), 6,
              "'0,0254' は浮動小数点数ではありません. (not a number: Slot gap H, field 7)"},
    GlossCase{"emptyText", ErrorBoxText(EConvertError("").message()), 0,
              "'' は浮動小数点数ではありません. (not a number: Entrance cross sectional area Ain, field 1)"},
    GlossCase{"notANumberAnywhere", EConvertError("abc").message(), std::nullopt,
              "'abc' は浮動小数点数ではありません (not a number)"},
    GlossCase{"entryOverflow", ErrorBoxText(EOverflow().message()), 13,
              "浮動小数点数のオーバーフロー. (too large for a number: Initial flow rate Qin, field 14)"},
    GlossCase{"solveOverflow", ErrorBoxText(EOverflow().message()), std::nullopt,
              "浮動小数点数のオーバーフロー. (floating-point overflow)"},
    GlossCase{"invalidOperation", ErrorBoxText(EInvalidOp().message()), std::nullopt,
              "不正な浮動小数点数演算命令. (invalid floating-point operation)"},
    GlossCase{"divisionByZero", ErrorBoxText(EZeroDivide().message()), std::nullopt,
              "0 による浮動小数点数除算. (floating-point division by zero)"},
    GlossCase{"fileNotFound", InOutErrorMessage(2), std::nullopt, "ファイルが見つかりません (file not found)"},
    GlossCase{"badFileName", InOutErrorMessage(3), std::nullopt, "ファイル名の指定が間違っています (invalid file name)"},
    GlossCase{"tooManyFiles", InOutErrorMessage(4), std::nullopt, "オープンしたファイルが多すぎます (too many open files)"},
    GlossCase{"accessDenied", InOutErrorMessage(5), std::nullopt,
              "ファイルへのアクセスが拒否されました (access denied)"},
    GlossCase{"pastTheEnd", InOutErrorMessage(100), std::nullopt,
              "ファイルの末尾以降を読み込みました (read past the end of the file)"},
    GlossCase{"diskFull", InOutErrorMessage(101), std::nullopt, "ディスクがいっぱいです (disk full)"},
    GlossCase{"inputNotANumber", InOutErrorMessage(106), std::nullopt, "入力値が数値ではありません (input is not a number)"},
    GlossCase{"otherCode", InOutErrorMessage(112), std::nullopt, "I/O エラー (112) (I/O error 112)"},
    // English messages need none.
    GlossCase{"english", "Sorry, this case does not converge.", std::nullopt, "Sorry, this case does not converge."},
    GlossCase{"quotedEnglish", "'abc' is fine", std::nullopt, "'abc' is fine"}),
    [](const ::testing::TestParamInfo<GlossCase>& info) { return std::string(info.param.name); });

// What the run hands to the display when an error ends it.
class TGlossRecorder : public TRunMessages {
public:
    // Plain messages are dropped, because only the error path is under test.
    void ShowMessage(const std::string&) override {}
    // An error shown without a gloss leaves gloss empty, which fails any case that expects one.
    void ShowErrorMessage(const std::string& text) override { boxText = text; }
    // The box text and the gloss arrive as two strings, and both are kept so that each can be
    // checked separately.
    void ShowGlossedErrorMessage(const std::string& text, const std::string& glossText) override {
        boxText = text;
        gloss = glossText;
    }
    // The finish is ignored; the run's outcome is checked through RunCalculation's return value
    // instead.
    void ShowFinish(SolveOutcome) override {}
    std::string boxText;
    std::string gloss;
};

// A whole-run case: a 0-based index into the entry texts, the text put there, and the box text and
// gloss expected when the run ends.
struct RunGlossCase {
    const char* name;
    int field;
    const char* text;
    const char* boxText;
    const char* gloss;
};

class RunGlosses : public ::testing::TestWithParam<RunGlossCase> {};

// The error box keeps the message alone; the gloss names the field whose
// text was being read, and none for a fault of the solve.
TEST_P(RunGlosses, NameTheFieldBeingRead) {
    const testing::TempDirectory directory;
    // Only one field differs from the default texts, so any error comes from that field or from
    // the solve it feeds.
    TEntryTexts texts = kDefaultEntryTexts;
    texts[GetParam().field] = GetParam().text;
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TGlossRecorder messages;
    // parameters and solution are filled by the run. With the '.' separator, "0,0254" cannot be
    // read as a number.
    EXPECT_EQ(RunCalculation(texts, '.', parameters, solution, messages), RunOutcome::EndedByError);
    EXPECT_EQ(messages.boxText, GetParam().boxText);
    EXPECT_EQ(messages.gloss, GetParam().gloss);
}

// "0,0254" and "1E400" fail while the texts are being read, so their glosses name the field. 1E400
// is beyond the range of a double. A die width of 0 (index 5) and a flow rate of 0 (index 13) read
// without error and fail later in the solve, so their glosses name no field.
INSTANTIATE_TEST_SUITE_P(Runs, RunGlosses, ::testing::Values(
    RunGlossCase{"comma", 6, "0,0254", "'0,0254' は浮動小数点数ではありません.", "(not a number: Slot gap H, field 7)"},
    RunGlossCase{"tooLarge", 2, "1E400", "浮動小数点数のオーバーフロー.",
                 "(too large for a number: Entrance cavity perimeter Pein, field 3)"},
    RunGlossCase{"zeroWidth", 5, "0", "不正な浮動小数点数演算命令.", "(invalid floating-point operation)"},
    RunGlossCase{"noFlow", 13, "0", "0 による浮動小数点数除算.", "(floating-point division by zero)"}),
    [](const ::testing::TestParamInfo<RunGlossCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane
