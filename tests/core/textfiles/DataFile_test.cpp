// Data files: the line rules over raw bytes, the value of each line, and
// reading a file from disk.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "textfiles/DataFile.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "tests/core/cli/NamedPipeWriters.h"
#include "textfiles/NumberText.h"
#include "tests/core/support/SeparatorGuard.h"
#include "tests/core/support/TempDirectory.h"
#include "textfiles/ResultFile.h"

namespace fluvane {
namespace {

using testing::FileBytes;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

// Fills lines in order from the list and leaves the rest as TDataLines' default. The list must not
// be longer than TDataLines.
TDataLines Lines(const std::vector<std::string>& first) {
    TDataLines lines;
    for (std::size_t k = 0; k < first.size(); ++k) lines[k] = first[k];
    return lines;
}

// Every line gets the ending, the last one too: Numbered(1, 2, "\n") is "p1 = 1\np2 = 2\n".
std::string Numbered(int from, int to, const std::string& ending) {
    std::string text;
    for (int k = from; k <= to; ++k) text += "p" + std::to_string(k) + " = " + std::to_string(k) + ending;
    return text;
}

// The same lines without endings, which is what splitting Numbered text should give.
std::vector<std::string> NumberedLines(int from, int to) {
    std::vector<std::string> lines;
    for (int k = from; k <= to; ++k) lines.push_back("p" + std::to_string(k) + " = " + std::to_string(k));
    return lines;
}

struct SplitCase {
    const char* name;
    std::string bytes;
    TDataLines lines;
};

class SplitTable : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTable, GivesTheFirstFourteenLines) { EXPECT_EQ(SplitDataLines(GetParam().bytes), GetParam().lines); }

const char kCtrlZ = 26;

// "a\r=1\rx\r\r\nb=\r" drops every CR wherever it stands and splits only at LF, giving "a=1x" and
// "b=". After fourteen line feeds, "tail" would be a fifteenth line and is not kept.
INSTANTIATE_TEST_SUITE_P(
    DataFile, SplitTable,
    ::testing::Values(
        SplitCase{"Empty", "", Lines({})},
        SplitCase{"CrLfAndLfAlike", "a=1\r\nb=2\nc=3", Lines({"a=1", "b=2", "c=3"})},
        SplitCase{"FinalLineEndAddsNoLine", "a=1\r\n", Lines({"a=1"})},
        SplitCase{"EmptyLinesKeepTheirPlace", "\n\r\n\nx=4", Lines({"", "", "", "x=4"})},
        SplitCase{"StrayCarriageReturnsDropped", "a\r=1\rx\r\r\nb=\r", Lines({"a=1x", "b="})},
        SplitCase{"CtrlZEndsTheLinesText", "v=5" + std::string(1, kCtrlZ) + " junk = 9\r\nw=6",
                  Lines({"v=5", "w=6"})},
        SplitCase{"CtrlZAloneEmptiesTheLine", std::string(1, kCtrlZ) + "\nw=6", Lines({"", "w=6"})},
        SplitCase{"CarriageReturnAfterCtrlZ", "v=5" + std::string(1, kCtrlZ) + "\r\rz\nw", Lines({"v=5", "w"})},
        SplitCase{"NulAndTabAreText", std::string("a\0b=\t1", 6), Lines({std::string("a\0b=\t1", 6)})},
        SplitCase{"OnlyFourteenLines", Numbered(1, 20, "\r\n"), Lines(NumberedLines(1, 14))},
        SplitCase{"FourteenthLineEndsAtItsFeed", Numbered(1, 14, "\n") + "tail", Lines(NumberedLines(1, 14))},
        SplitCase{"ThirteenLines", Numbered(1, 13, "\n"), Lines(NumberedLines(1, 13))}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* line;
    const char* value;
};

// The line stands as line 5 among well-formed ones.
TEST(ExtractDataValues, CutsTheValueOutOfEachLine) {
    // The value starts after the first '=', skips spaces but not tabs, and ends at the next space.
    // So "x = 1\t2 3" gives "1\t2", and "x==" gives "=".
    const ValueCase cases[] = {
        {"   Entrance slot length   Lin (cm)              =  3.00", "3.00"},
        {"label =  3.5 cm", "3.5"},
        {"x=", ""},
        {"x=     ", ""},
        {"x=\t3", "\t3"},
        {"x=1=2 y", "1=2"},
        {"=7", "7"},
        {"x = 1\t2 3", "1\t2"},
        {"x=  -0,5", "-0,5"},
        {"two words = 8", "8"},
        {"x==", "="},
    };
    for (const ValueCase& c : cases) {
        TDataLines lines = Lines(NumberedLines(1, 14));
        lines[4] = c.line;
        std::optional<TDataValues> values = ExtractDataValues(lines);
        ASSERT_TRUE(values.has_value()) << c.line;
        EXPECT_EQ((*values)[4], c.value) << c.line;
        EXPECT_EQ((*values)[3], "4");
        EXPECT_EQ((*values)[13], "14");
    }
}

TEST(ExtractDataValues, RejectsTheWholeFileForOneLineWithoutEquals) {
    // One line without '=' in any of the fourteen places rejects the whole set.
    for (int bad = 0; bad < kParameterCount; ++bad) {
        TDataLines lines = Lines(NumberedLines(1, 14));
        lines[bad] = "no equals sign here 5";
        EXPECT_FALSE(ExtractDataValues(lines).has_value()) << "line " << bad + 1;
    }
    // Thirteen lines leave the fourteenth empty, and it has no '='. A Ctrl-Z at the end changes
    // nothing, while twenty lines pass because only fourteen are kept.
    EXPECT_FALSE(ExtractDataValues(SplitDataLines(Numbered(1, 13, "\r\n"))).has_value());
    EXPECT_FALSE(ExtractDataValues(SplitDataLines(Numbered(1, 13, "\r\n") + kCtrlZ)).has_value());
    EXPECT_TRUE(ExtractDataValues(SplitDataLines(Numbered(1, 20, "\n"))).has_value());
}

TEST(ExtractDataValues, KeepsAValueDirectlyBeforeACtrlZ) {
    std::string bytes = Numbered(1, 4, "\r\n") + "p5 = 2.5" + kCtrlZ + "ignored\r\n" + Numbered(6, 14, "\r\n");
    std::optional<TDataValues> values = ExtractDataValues(SplitDataLines(bytes));
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ((*values)[4], "2.5");
    EXPECT_EQ((*values)[5], "6");
}

TEST(NotCorrectDataFileMessage, QuotesThePath) {
    EXPECT_EQ(NotCorrectDataFileMessage("/home/me/case 1.txt"), "\"/home/me/case 1.txt\" is not a correct data file!");
}

class DataFileOnDisk : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the separator comes back before the directory is
    // left and removed. The '.' separator fixes the texts the result file test expects.
    testing::TempDirectory directory_;
    testing::SeparatorGuard separator_{'.'};
};

TEST_F(DataFileOnDisk, ReadsTheFirstFourteenLines) {
    WriteFileBytes("case.txt", Numbered(1, 20, "\r\n"));
    std::optional<TDataLines> lines = ReadDataLines("case.txt");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, Lines(NumberedLines(1, 14)));
}

TEST_F(DataFileOnDisk, ReadsLinesOfAnyLength) {
    std::string longValue(300000, '7');
    WriteFileBytes("long.txt", "x = " + longValue + "\n" + Numbered(2, 14, "\n"));
    std::optional<TDataLines> lines = ReadDataLines("long.txt");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0], "x = " + longValue);
    EXPECT_EQ((*lines)[13], "p14 = 14");
}

// A source that never ends a line would otherwise be read until memory runs out.
TEST_F(DataFileOnDisk, GivesNothingForAnEndlessSourceWithoutLineFeeds) {
    // Skipped where /dev/zero cannot be read. The read must stop and give nothing instead of
    // growing without end.
    if (access("/dev/zero", R_OK) != 0) GTEST_SKIP() << "no /dev/zero";
    EXPECT_FALSE(ReadDataLines("/dev/zero").has_value());
}

// Lines far longer than any written by hand, but with line 14 complete early
// enough, still read whole even when the file goes on long after line 14.
TEST_F(DataFileOnDisk, ReadsLongLinesFollowedByALongTail) {
    std::string longValue(4 * 1024 * 1024, '7');
    WriteFileBytes("long.txt", "x = " + longValue + "\n" + Numbered(2, 14, "\n") + std::string(20 * 1024 * 1024, 'z'));
    std::optional<TDataLines> lines = ReadDataLines("long.txt");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ((*lines)[0].size(), longValue.size() + 4);
    EXPECT_EQ((*lines)[13], "p14 = 14");
}

TEST_F(DataFileOnDisk, GivesNothingForWhatCannotBeRead) {
    fs::create_directory("folder.txt");
    EXPECT_FALSE(ReadDataLines("missing.txt").has_value());
    EXPECT_FALSE(ReadDataLines("folder.txt").has_value());
    EXPECT_FALSE(ReadDataLines("").has_value());
    // The length of 10 keeps the NUL byte and the "x" after it in the path.
    EXPECT_FALSE(ReadDataLines(std::string("case.txt\0x", 10)).has_value());
}

// A named pipe nobody writes to would hold the reader in open() until a writer
// comes, perhaps for ever (the window froze on one); it is a file that cannot
// be opened.
TEST_F(DataFileOnDisk, GivesNothingAtOnceForANamedPipeWithoutWriter) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    std::optional<TDataLines> lines;
    {
        testing::TLateWriter rescue("pipe.txt");
        lines = ReadDataLines("pipe.txt");
    }
    EXPECT_FALSE(lines.has_value());
}

TEST_F(DataFileOnDisk, ReadsANamedPipeWholeWhileItsWriterTakesItsTime) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    std::optional<TDataLines> lines;
    {
        testing::TSlowWriter writer("pipe.txt", Numbered(1, 14, "\r\n"));
        // The read starts only once the writer reports it is ready.
        ASSERT_TRUE(writer.Ready());
        lines = ReadDataLines("pipe.txt");
    }
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, Lines(NumberedLines(1, 14)));
}

TEST_F(DataFileOnDisk, GivesNothingWithoutReadAccess) {
    // Root bypasses file permissions, so the test would read the file.
    if (geteuid() == 0) GTEST_SKIP() << "read permission is not enforced for root";
    WriteFileBytes("secret.txt", Numbered(1, 14, "\n"));
    // Only the owner's write bit remains, taking away read access.
    fs::permissions("secret.txt", fs::perms::owner_write);
    EXPECT_FALSE(ReadDataLines("secret.txt").has_value());
}

TEST_F(DataFileOnDisk, ReadsAnEmptyFileAsEmptyLines) {
    WriteFileBytes("empty.txt", "");
    std::optional<TDataLines> lines = ReadDataLines("empty.txt");
    ASSERT_TRUE(lines.has_value());
    // An empty file reads as all-empty lines. These have no '=', so no values come from it.
    EXPECT_EQ(*lines, TDataLines{});
    EXPECT_FALSE(ExtractDataValues(*lines).has_value());
}

// A result file starts with an empty line and is rejected; its parameter lines
// saved alone are a data file that gives back the values as written.
TEST_F(DataFileOnDisk, TakesTheInputSectionOfAResultFileButNotTheWholeFile) {
    const TAnalysisParameters parameters = DefaultCase();
    // These write with relative names, so Result.txt is found in the temporary directory.
    ASSERT_TRUE(WriteInputData(parameters));
    ASSERT_TRUE(WriteResults(parameters, TFlowSolution{}, SolveOutcome::Converged));

    std::optional<TDataLines> whole = ReadDataLines("Result.txt");
    ASSERT_TRUE(whole.has_value());
    EXPECT_FALSE(ExtractDataValues(*whole).has_value());

    const std::string bytes = FileBytes("Result.txt");
    // The start falls just past the CRLF ending the "[INPUT DATA]" line. The end then steps past
    // one CRLF per parameter, so the slice holds exactly the parameter lines.
    std::size_t start = bytes.find("\r\n", bytes.find("[INPUT DATA]")) + 2;
    std::size_t end = start;
    for (int k = 0; k < kParameterCount; ++k) end = bytes.find("\r\n", end) + 2;
    WriteFileBytes("inputs.txt", bytes.substr(start, end - start));

    std::optional<TDataLines> section = ReadDataLines("inputs.txt");
    ASSERT_TRUE(section.has_value());
    std::optional<TDataValues> values = ExtractDataValues(*section);
    ASSERT_TRUE(values.has_value());
    // These are the texts the result file wrote, such as "3.0000" and "10", not the default entry
    // texts.
    EXPECT_EQ(*values, (TDataValues{"3.0000", "0.1000", "6.1400", "3.00", "2.50", "66.00", "0.0254", "16.00",
                                    "1.300", "10", "1", "0.500", "1.200", "33.00"}));
}

}  // namespace
}  // namespace fluvane
