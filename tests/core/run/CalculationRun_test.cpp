/*
 * Drives RunCalculation from the entry texts through the parameters, the solution and a recording
 * message sink, and checks four things: the outcome, the exact sequence of messages shown, the
 * parameters stored, and the bytes of Result.txt. The fixture holds the texts, parameters,
 * solution and recorder for the length of one test, so repeated Run calls in a test see what
 * earlier runs left behind. Each test holds a TempDirectory and reads files by relative name, with
 * "." listed at the end of the concurrency test. The texts are indexed 0-based: 0 entrance area, 1
 * taper, 2 perimeter, 5 width, 6 slot gap, 12 density, 13 flow and 14 result file name.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "run/CalculationRun.h"
#include "run/DefaultCase.h"
#include "textfiles/NumberText.h"
#include "tests/core/support/SeparatorGuard.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::CountLines;
using testing::FileBytes;
using testing::TempDirectory;
using testing::WriteFileBytes;

// Records what the run shows, in order.
class TRecordedMessages : public TRunMessages {
public:
    void ShowMessage(const std::string& text) override { shown.push_back("message: " + text); }
    void ShowErrorMessage(const std::string& text) override { shown.push_back("error: " + text); }
    // Only the first 20 bytes of a notice are kept, so tests match its heading and not its
    // numbers; "Notice: Density ρ =" is exactly 20 bytes because ρ takes two bytes in UTF-8.
    void ShowNotice(const std::string& text) override { shown.push_back("notice: " + text.substr(0, 20)); }
    // Every outcome other than Converged is recorded under the one label "not converged".
    void ShowFinish(SolveOutcome outcome) override {
        shown.push_back(outcome == SolveOutcome::Converged ? "finish: converged" : "finish: not converged");
    }
    std::vector<std::string> shown;
};

class CalculationRunTest : public ::testing::Test {
protected:
    // Messages accumulate across calls, so tests that run twice clear shown before checking again.
    RunOutcome Run() { return RunCalculation(texts, parameters, solution, messages); }

    TempDirectory directory;
    TEntryTexts texts = kDefaultEntryTexts;
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TRecordedMessages messages;
};

using Shown = std::vector<std::string>;

TEST_F(CalculationRunTest, DefaultTextsWriteTheWholeFileAndFinish) {
    EXPECT_EQ(Run(), RunOutcome::Converged);
    EXPECT_EQ(messages.shown, Shown{"finish: converged"});
    const std::string file = FileBytes("Result.txt");
    EXPECT_EQ(CountLines(file), 74);
    // Sixteen bytes cover the leading CRLF, the 12-character "[INPUT DATA]" and its CRLF, so the
    // file opens with an empty line.
    EXPECT_EQ(file.substr(0, 16), "\r\n[INPUT DATA]\r\n");
    EXPECT_NE(file.find("   Entrance pressure (MPa)  =  0.175\r\n"), std::string::npos);
    EXPECT_NE(file.find("   Uniformity (-)           =  0.920\r\n"), std::string::npos);
    EXPECT_EQ(parameters.dieWidth, 66.0);
    EXPECT_EQ(parameters.resultFileName, "Result.txt");
}

TEST_F(CalculationRunTest, SecondRunReplacesTheFirstFile) {
    Run();
    // A flow of 30.0 changes the printed flow, yet the line count stays 74: the second run
    // replaces the file rather than appending to it.
    texts[13] = "30.0";
    EXPECT_EQ(Run(), RunOutcome::Converged);
    const std::string file = FileBytes("Result.txt");
    EXPECT_EQ(CountLines(file), 74);
    EXPECT_NE(file.find("=  30.00\r\n"), std::string::npos);
}

// Texts are converted in order and reading stops at the first bad one. Width (70) and area (4.0)
// are stored, while the gap and flow keep the 7 and 8 set beforehand. The file name stays empty
// and the earlier file is not touched.
TEST_F(CalculationRunTest, ConversionErrorStopsReadingAndLeavesTheEarlierFile) {
    WriteFileBytes("Result.txt", "earlier run");
    parameters.slotGap = 7;
    parameters.inletFlowRate = 8;
    texts[0] = "4.0";
    texts[5] = "70";
    texts[6] = "x1";
    EXPECT_EQ(Run(), RunOutcome::EndedByError);
    EXPECT_EQ(messages.shown, Shown{"error: 'x1' は浮動小数点数ではありません."});
    EXPECT_EQ(parameters.entranceArea, 4.0);  // fields before the bad one are stored
    EXPECT_EQ(parameters.dieWidth, 70.0);
    EXPECT_EQ(parameters.slotGap, 7.0);       // the bad one and those after are not
    EXPECT_EQ(parameters.inletFlowRate, 8.0);
    EXPECT_EQ(parameters.resultFileName, "");
    EXPECT_EQ(FileBytes("Result.txt"), "earlier run");
}

// Two runs that write the same file at the same time, as a batch loop over the
// default name does: once both have ended, the file is one run's whole file,
// never one input section with two result sections, and no temporary is left.
TEST(ConcurrentRuns, LeaveOneRunsCompleteFile) {
    TempDirectory directory;
    std::array<TEntryTexts, 2> texts = {kDefaultEntryTexts, kDefaultEntryTexts};
    // Changing only the flow makes the two runs' files differ, which the ASSERT_NE below requires;
    // otherwise the final check could not tell a mixed file from a whole one.
    texts[1][13] = "30.0";
    std::array<std::string, 2> alone;
    for (int k = 0; k < 2; ++k) {
        TAnalysisParameters parameters;
        TFlowSolution solution;
        TRecordedMessages messages;
        ASSERT_EQ(RunCalculation(texts[k], parameters, solution, messages), RunOutcome::Converged);
        alone[k] = FileBytes("Result.txt");
    }
    ASSERT_NE(alone[0], alone[1]);

    // A hundred rounds give the two writers many chances to overlap.
    for (int round = 0; round < 100; ++round) {
        std::atomic<int> ready = 0;
        std::array<RunOutcome, 2> outcomes{};
        auto run = [&](int k) {
            TAnalysisParameters parameters;
            TFlowSolution solution;
            TRecordedMessages messages;
            // Each thread spins until both have arrived, so the two RunCalculation calls start as
            // nearly together as the scheduler allows.
            ++ready;
            while (ready < 2) {
            }
            outcomes[k] = RunCalculation(texts[k], parameters, solution, messages);
        };
        std::thread first(run, 0), second(run, 1);
        first.join();
        second.join();
        ASSERT_EQ(outcomes[0], RunOutcome::Converged);
        ASSERT_EQ(outcomes[1], RunOutcome::Converged);
        const std::string file = FileBytes("Result.txt");
        ASSERT_TRUE(file == alone[0] || file == alone[1])
            << "round " << round << ": " << CountLines(file) << " lines";
    }
    int entries = 0;
    // Only Result.txt may remain in the directory.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(".")) ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

struct ErrorCase {
    int field;  // 0-based
    std::string text;
    std::string shown;
};

class RunErrors : public CalculationRunTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RunErrors, ShowTheErrorBoxAndNoFinish) {
    texts[GetParam().field] = GetParam().text;
    EXPECT_EQ(Run(), RunOutcome::EndedByError);
    EXPECT_EQ(messages.shown, Shown{GetParam().shown});
}

// The length-3 text keeps its embedded NUL, and the expected message is 56 bytes: 8 + 3 + 2 + 42
// for the fourteen three-byte characters + 1 for the period. So the text is shown whole past the
// NUL. 1E400 and 1e-200 (as gap) both report overflow.
INSTANTIATE_TEST_SUITE_P(Cases, RunErrors, ::testing::Values(
    ErrorCase{0, "", "error: '' は浮動小数点数ではありません."},
    ErrorCase{2, "abc", "error: 'abc' は浮動小数点数ではありません."},
    ErrorCase{2, " 6.14 cm", "error: ' 6.14 cm' は浮動小数点数ではありません."},
    ErrorCase{4, std::string("2\0x", 3), std::string("error: '2\0x' は浮動小数点数ではありません.", 56)},
    ErrorCase{13, "1E400", "error: 浮動小数点数のオーバーフロー."},
    ErrorCase{5, "0", "error: 不正な浮動小数点数演算命令."},
    ErrorCase{2, "0", "error: 0 による浮動小数点数除算."},
    ErrorCase{6, "1e-200", "error: 浮動小数点数のオーバーフロー."}));

// The 16 lines are the input section alone; the zero width fails only after that section is
// written.
TEST_F(CalculationRunTest, EngineFaultLeavesTheInputSectionOnly) {
    texts[5] = "0";
    EXPECT_EQ(Run(), RunOutcome::EndedByError);
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 16);
}

TEST_F(CalculationRunTest, TinyValueStoresAsZeroWithoutError) {
    // 1E-500 underflows to zero without error, unlike 1E400, which overflows and is refused.
    texts[1] = "1E-500";  // a taper of zero
    EXPECT_EQ(Run(), RunOutcome::Converged);
    EXPECT_EQ(parameters.taperFactor, 0.0);
}

TEST_F(CalculationRunTest, UnopenableResultFileEndsTheRunAtOnce) {
    texts[14] = "no-such-directory/Result.txt";
    // The -1 is a sentinel: it stays only if no analysis ran. An empty file name is refused the
    // same way.
    solution.x[3] = -1;
    EXPECT_EQ(Run(), RunOutcome::ResultFileNotOpened);
    EXPECT_EQ(messages.shown, Shown{"message: File can not open!"});
    EXPECT_EQ(solution.x[3], -1);  // no analysis for a file that was never written
    EXPECT_FALSE(std::filesystem::exists("no-such-directory"));

    texts[14] = "";
    messages.shown.clear();
    EXPECT_EQ(Run(), RunOutcome::ResultFileNotOpened);
    EXPECT_EQ(messages.shown, Shown{"message: File can not open!"});
}

TEST_F(CalculationRunTest, ExistingFileThatCannotBeOpenedIsLeftUntouched) {
    WriteFileBytes("Result.txt", "kept");
    texts[14] = "Result.txt/";  // names the file as a directory: the open fails even for root
    EXPECT_EQ(Run(), RunOutcome::ResultFileNotOpened);
    EXPECT_EQ(FileBytes("Result.txt"), "kept");
}

TEST_F(CalculationRunTest, FullDiskEndsTheRunWithItsMessage) {
    // Writing to /dev/full fails for lack of space, which is reported as the disk-full error
    // rather than as a failed open.
    texts[14] = "/dev/full";
    EXPECT_EQ(Run(), RunOutcome::EndedByError);
    EXPECT_EQ(messages.shown, Shown{"error: ディスクがいっぱいです."});
}

// A non-converged run writes one line more than a converged one (75 against 74), ending with the
// sorry line. Its message comes before the finish.
TEST_F(CalculationRunTest, NonConvergedRunIsMarkedAndReported) {
    texts[0] = "0.3";
    EXPECT_EQ(Run(), RunOutcome::NotConverged);
    EXPECT_EQ(messages.shown, (Shown{"message: Sorry, this case does not converge.", "finish: not converged"}));
    const std::string file = FileBytes("Result.txt");
    EXPECT_EQ(CountLines(file), 75);
    EXPECT_TRUE(file.ends_with("\r\n   Sorry, this case does not converge.\r\n"));
}

// Without any flow the uniformity of a run that gave up cannot be computed;
// the run still ends as every run that gives up does.
TEST_F(CalculationRunTest, RunWithoutFlowThatGivesUpIsMarkedLikeAnyOther) {
    texts[13] = "0";
    texts[11] = "1";
    EXPECT_EQ(Run(), RunOutcome::NotConverged);
    EXPECT_EQ(messages.shown, (Shown{"message: Sorry, this case does not converge.", "finish: not converged"}));
    const std::string file = FileBytes("Result.txt");
    EXPECT_EQ(CountLines(file), 75);
    // The uniformity is printed as 0.000 when no flow is given.
    EXPECT_NE(file.find("   Uniformity (-)           =  0.000\r\n"), std::string::npos);
}

// Impossible inputs are told once the inputs are read, before anything else
// is shown; the run goes on as it always has.
TEST_F(CalculationRunTest, ImpossibleInputsAreToldBeforeTheRunGoesOn) {
    // A negative gap and density only raise notices. The notices come in field order and precede
    // every other message, including the failed open in the second part.
    texts[6] = "-0.0254";
    texts[12] = "-1.2";
    EXPECT_EQ(Run(), RunOutcome::Converged);
    EXPECT_EQ(messages.shown,
              (Shown{"notice: Notice: Slot gap H =", "notice: Notice: Density ρ =", "finish: converged"}));
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 74);

    messages.shown.clear();
    texts[14] = "no-such-directory/Result.txt";
    EXPECT_EQ(Run(), RunOutcome::ResultFileNotOpened);
    EXPECT_EQ(messages.shown, (Shown{"notice: Notice: Slot gap H =", "notice: Notice: Density ρ =",
                                     "message: File can not open!"}));

    messages.shown.clear();
    texts[13] = "x";  // no notice for inputs that were never all read
    EXPECT_EQ(Run(), RunOutcome::EndedByError);
    EXPECT_EQ(messages.shown, Shown{"error: 'x' は浮動小数点数ではありません."});
}

// Memory that cannot be had ends the run with a text that says so, not with
// the name of the exception.
TEST(RunOutOfMemory, IsShownInPlainWords) {
    class TNoMemoryAtTheEnd : public TRecordedMessages {
    public:
        // The override throws before recording anything, so the sole entry is the error text.
        void ShowFinish(SolveOutcome) override { throw std::bad_alloc(); }
    };
    TempDirectory directory;
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TNoMemoryAtTheEnd messages;
    EXPECT_EQ(RunCalculation(kDefaultEntryTexts, parameters, solution, messages), RunOutcome::EndedByError);
    EXPECT_EQ(messages.shown,
              Shown{"error: Out of memory: the system could not give the program the memory it needs."});
}

TEST_F(CalculationRunTest, RunAfterAnErrorStartsAfresh) {
    // After a failed conversion, correcting the text gives a full converged run of 74 lines.
    texts[3] = "?";
    EXPECT_EQ(Run(), RunOutcome::EndedByError);
    texts[3] = "3.0";
    EXPECT_EQ(Run(), RunOutcome::Converged);
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 74);
}

TEST_F(CalculationRunTest, DecimalCommaReadsCommaTexts) {
    testing::SeparatorGuard comma(',');
    // With a comma separator, the default "3.0" is refused.
    EXPECT_EQ(Run(), RunOutcome::EndedByError);  // "3.0" is not a number with a comma
    EXPECT_EQ(messages.shown, Shown{"error: '3.0' は浮動小数点数ではありません."});
    for (std::string& text : texts) {
        // The first dot in each text becomes a comma, except in field 14, whose name "Result.txt"
        // must keep its dot. The output then prints 0,175.
        if (const auto dot = text.find('.'); dot != std::string::npos && &text != &texts[14]) text[dot] = ',';
    }
    messages.shown.clear();
    EXPECT_EQ(Run(), RunOutcome::Converged);
    EXPECT_NE(FileBytes("Result.txt").find("=  0,175\r\n"), std::string::npos);
}

struct ErrorBoxCase {
    const char* message;
    const char* shown;
};

class ErrorBoxTexts : public ::testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ErrorBoxTexts, AppendAPeriodAfterACharacterAboveIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// Empty text and texts ending in ')', '!' or '.' are shown as given, while those ending in a
// letter or in kana gain a period.
INSTANTIATE_TEST_SUITE_P(Cases, ErrorBoxTexts, ::testing::Values(
    ErrorBoxCase{"", ""},
    ErrorBoxCase{"I/O エラー (112)", "I/O エラー (112)"},
    ErrorBoxCase{"Stop!", "Stop!"},
    ErrorBoxCase{"Done.", "Done."},
    ErrorBoxCase{"Disk full", "Disk full."},
    ErrorBoxCase{"ディスクがいっぱいです", "ディスクがいっぱいです."}));

}  // namespace
}  // namespace fluvane
