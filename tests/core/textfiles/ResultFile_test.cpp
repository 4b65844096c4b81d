// The result file: the exact bytes of both sections, the mark of a solve that
// gave up, and what happens when the file cannot be opened or written.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/core/engine/EngineTestSupport.h"
#include "engine/Errors.h"
#include "textfiles/NumberText.h"
#include "tests/core/support/SeparatorGuard.h"
#include "tests/core/support/TempDirectory.h"
#include "textfiles/ResultFile.h"
#include "textfiles/ResultFileLines.h"

extern char** environ;

namespace fluvane {
namespace {

using testing::FileBytes;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

const std::string kCrLf = "\r\n";

// Each test runs in a fresh directory of its own, which is also the current
// directory, as the shown directory of the window is.
class ResultFileTest : public ::testing::Test {
protected:
    testing::TempDirectory directory_;
    testing::SeparatorGuard separator_{'.'};
};

// ---- The expected text, assembled here from the words of each line and the
// runs of blanks between them, independently of the writer's literals.

// runs[0] blanks, words[0], runs[1] blanks, words[1], …, and a last run when
// there is one more run than words.
std::string Spaced(const std::vector<std::string>& words, const std::vector<int>& runs) {
    std::string text;
    for (std::size_t j = 0; j < runs.size(); ++j) {
        text += std::string(runs[j], ' ');
        if (j < words.size()) text += words[j];
    }
    return text;
}

const std::string kGamma = "\x83\xC1";
const std::string kLambda = "\x83\xC9";
const std::string kAlpha = "\x83\xBF";
const std::string kEta = "\x83\xC5";
const std::string kRho = "\x83\xCF";

std::vector<std::string> ExpectedLabels() {
    return {
        Spaced({"Entrance", "cross", "sectional", "area", "Ain", "(cm2)", "="}, {3, 1, 1, 1, 3, 1, 4, 2}),
        Spaced({"Cavity", "taper", "factor", kGamma, "(-)", "="}, {3, 1, 1, 3, 1, 17, 2}),
        Spaced({"Entrance", "cavity", "perimeter", "Pein", "(cm)", "="}, {3, 1, 1, 3, 1, 8, 2}),
        Spaced({"Entrance", "slot", "length", "Lin", "(cm)", "="}, {3, 1, 1, 3, 1, 14, 2}),
        Spaced({"End", "slot", "length", "Lend", "(cm)", "="}, {3, 1, 1, 3, 1, 18, 2}),
        Spaced({"Die", "width", "W", "(cm)", "="}, {3, 1, 3, 1, 27, 2}),
        Spaced({"Slot", "gap", "H", "(cm)", "="}, {3, 1, 3, 1, 28, 2}),
        Spaced({"Shape", "factor", "for", "viscous", "friction", kLambda, "(-)", "="},
               {3, 1, 1, 1, 1, 3, 1, 3, 2}),
        Spaced({"Shape", "factor", "for", "inertia", kAlpha, "(-)", "="}, {3, 1, 1, 1, 3, 1, 12, 2}),
        Spaced({"Reference", "viscosity", kEta + "0", "(Pa.s)", "="}, {3, 1, 3, 1, 13, 2}),
        Spaced({"Reference", "shear", "rate", kGamma + "0", "(1/s)", "="}, {3, 1, 1, 3, 1, 13, 2}),
        Spaced({"Power-law", "index", "n", "(-)", "="}, {3, 1, 3, 1, 22, 2}),
        Spaced({"Density", kRho, "(g/cm3)", "="}, {3, 3, 1, 25, 2}),
        Spaced({"Initial", "flow", "rate", "Qin", "(cm3/s)", "="}, {3, 1, 1, 3, 1, 14, 2}),
    };
}

const std::string kHeadingNames =
    Spaced({"P", "Q", "DelQ", "Q_DIFF", "APP_SR_C", "SR_S", "APP_VIS_C", "VIS_S", "A", "Dh", "H"},
           {9, 10, 7, 6, 3, 2, 5, 3, 6, 9, 8});
const std::string kHeadingUnits =
    Spaced({"(Pa)", "(cm3/s)", "(cm3/s)", "(%)", "(1/s)", "(1/s)", "(PA.s)", "(Pa.s)", "(cm2)", "(cm)", "(cm)"},
           {8, 6, 2, 5, 7, 3, 6, 4, 4, 5, 6});
const std::string kNoteLine =
    "(Note: \"APP_\" denotes apparent, \"_C\" denotes cavity ,and \"_S\" denotes slot)";
const std::string kPressureLabel = Spaced({"Entrance", "pressure", "(MPa)", "="}, {3, 1, 1, 2, 2});
const std::string kUniformityLabel = Spaced({"Uniformity", "(-)", "="}, {3, 1, 11, 2});

TAnalysisParameters DefaultParameters(const std::string& fileName) {
    TAnalysisParameters p = DefaultCase();
    p.resultFileName = fileName;
    return p;
}

const std::vector<std::string> kDefaultValueTexts = {
    "3.0000", "0.1000", "6.1400", "3.00", "2.50", "66.00", "0.0254",
    "16.00",  "1.300",  "10",     "1",    "0.500", "1.200", "33.00",
};

// scaled / 10^decimals written with exactly that many decimals.
std::string Decimal(long long scaled, int decimals) {
    std::string sign = scaled < 0 ? "-" : "";
    std::string digits = std::to_string(std::llabs(scaled));
    if (static_cast<int>(digits.size()) <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    return sign + digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
}

std::string Right(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// A solution whose every printed value is a short decimal, so the expected
// texts follow from integers alone. Values the file never shows are junk.
struct HandFilledStation {
    long long pressure, flow, outflow, deviation, cavityRate, slotRate, cavityViscosity, slotViscosity,
        area, diameter;
};

HandFilledStation StationValues(int i) {
    return {98765 - 1000 * (i - 1), 33000 - 660 * (i - 1), 6600 + 7 * i,     -1234 + 50 * i,
            12345 + 100 * i,        34567 + 10 * i,         28468 - 100 * i, 5379 + i,
            30000 - 500 * i,        19544 - 200 * i};
}

TFlowSolution HandFilledSolution() {
    TFlowSolution s;
    for (int i = 0; i < kStationArraySize; ++i) {
        for (TStationArray* unused : {&s.x, &s.Ls, &s.Pe, &s.P, &s.Q, &s.A, &s.H, &s.VISc, &s.VISs, &s.SRc,
                                      &s.SRs, &s.Dh, &s.DelQ, &s.QDiff}) {
            (*unused)[i] = -7.77e300;
        }
    }
    for (int i = 1; i <= kSegmentCount; ++i) {
        HandFilledStation v = StationValues(i);
        s.P[i] = static_cast<double>(v.pressure);
        s.Q[i] = v.flow / 1000.0;
        s.DelQ[i] = v.outflow / 10000.0;
        s.QDiff[i] = v.deviation / 1000.0;
        s.SRc[i] = v.cavityRate / 1000.0;
        s.SRs[i] = v.slotRate / 100.0;
        s.VISc[i] = v.cavityViscosity / 10000.0;
        s.VISs[i] = v.slotViscosity / 10000.0;
        s.A[i] = v.area / 10000.0;
        s.Dh[i] = v.diameter / 10000.0;
        s.H[i] = 0.0254;
    }
    s.outflowStdDev = 12.5;
    s.uniformity = 0.987;
    return s;
}

std::string ExpectedRow(int i) {
    HandFilledStation v = StationValues(i);
    const std::vector<std::string> fields = {
        Right(std::to_string(i), 3),              Right(std::to_string(v.pressure), 9),
        Right(Decimal(v.flow, 3), 8),             Right(Decimal(v.outflow, 4), 8),
        Right(Decimal(v.deviation, 3), 8),        Right(Decimal(v.cavityRate, 3), 8),
        Right(Decimal(v.slotRate, 2), 8),         Right(Decimal(v.cavityViscosity, 4), 8),
        Right(Decimal(v.slotViscosity, 4), 8),    Right(Decimal(v.area, 4), 8),
        Right(Decimal(v.diameter, 4), 8),         Right("0.0254", 8),
    };
    std::string row;
    for (const std::string& field : fields) row += field + "  ";
    return row;
}

std::string ExpectedInputSection() {
    std::string text = kCrLf + "[INPUT DATA]" + kCrLf;
    std::vector<std::string> labels = ExpectedLabels();
    for (int k = 0; k < kParameterCount; ++k) text += labels[k] + kDefaultValueTexts[k] + kCrLf;
    return text;
}

std::string ExpectedResultSection() {
    std::string text = kCrLf + "[RESULT]" + kCrLf + kHeadingNames + kCrLf + kHeadingUnits + kCrLf;
    for (int i = 1; i <= kSegmentCount; ++i) text += ExpectedRow(i) + kCrLf;
    text += kNoteLine + kCrLf + kCrLf;
    text += kPressureLabel + "0.099" + kCrLf;  // 98765 Pa
    text += kUniformityLabel + "0.987" + kCrLf;
    return text;
}

std::vector<std::string> SplitCrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find(kCrLf, start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    EXPECT_EQ(start, bytes.size()) << "bytes after the last CRLF";
    return lines;
}

// ResultLines begins with line 17 of the file.
std::string EntrancePressureLineOf(const TFlowSolution& solution) {
    return ResultLines(solution, SolveOutcome::Converged).at(73 - 17);
}

// ---- The expected text's own shape, as the file layout describes it.

TEST(ExpectedLayout, HasTheDescribedLengthsAndColumns) {
    for (const std::string& label : ExpectedLabels()) {
        EXPECT_EQ(label.size(), 51u) << label;
        EXPECT_EQ(label[48], '=') << label;
    }
    EXPECT_EQ(kHeadingNames.size(), 110u);
    EXPECT_EQ(kHeadingUnits.size(), 112u);
    EXPECT_EQ(kNoteLine.size(), 75u);
    EXPECT_EQ(kPressureLabel.size(), 31u);
    EXPECT_EQ(kPressureLabel[28], '=');
    EXPECT_EQ(kUniformityLabel.size(), 31u);
    EXPECT_EQ(kUniformityLabel[28], '=');
    EXPECT_EQ(ExpectedRow(24).size(), 116u);
}

// ---- The writers.

TEST_F(ResultFileTest, WritesTheComplete74LineFileByteForByte) {
    TAnalysisParameters parameters = DefaultParameters("Result.txt");
    ASSERT_TRUE(WriteInputData(parameters));
    EXPECT_EQ(FileBytes("Result.txt"), ExpectedInputSection());
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged));

    std::string bytes = FileBytes("Result.txt");
    EXPECT_EQ(bytes, ExpectedInputSection() + ExpectedResultSection());

    std::vector<std::string> lines = SplitCrLfLines(bytes);
    ASSERT_EQ(lines.size(), 74u);
    EXPECT_EQ(bytes.find('\n'), bytes.find(kCrLf) + 1) << "a line feed without its carriage return";
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "[INPUT DATA]");
    EXPECT_EQ(lines[3].substr(25, 2), "\x83\xC1");  // γ of line 4, bytes 26 and 27
    EXPECT_EQ(lines[11].substr(25, 3), "\x83\xC5" "0");
    for (int row = 20; row < 70; ++row) EXPECT_EQ(lines[row].size(), 116u) << "line " << row + 1;
    EXPECT_EQ(lines[73], kUniformityLabel + "0.987");
}

TEST_F(ResultFileTest, WritesTheExampleRowAndEntrancePressure) {
    TFlowSolution s;
    s.P[1] = 1234567.0;
    s.Q[1] = 33.0;
    s.DelQ[1] = 0.66;
    s.QDiff[1] = -1.234;
    s.SRc[1] = 12.345;
    s.SRs[1] = 345.67;
    s.VISc[1] = 2.8468;
    s.VISs[1] = 0.5379;
    s.A[1] = 3.0;
    s.Dh[1] = 1.9544;
    s.H[1] = 0.0254;
    const std::string row =
        "  1  1.2346E06    33.000    0.6600    -1.234    12.345    345.67    2.8468    0.5379    3.0000    1.9544    0.0254  ";
    ASSERT_EQ(row.size(), 116u);
    EXPECT_EQ(StationRow(s, 1), row);
    EXPECT_EQ(EntrancePressureLineOf(s), "   Entrance pressure (MPa)  =  1.235");
}

// 1234500 Pa is 1.2345 MPa. Extended precision keeps the quotient at the tie,
// which rounds up; the nearest double lies below it and would round down.
TEST_F(ResultFileTest, FormatsTheEntrancePressureQuotientInExtendedPrecision) {
    TFlowSolution s;
    s.P[1] = 1234500.0;
    ASSERT_EQ(FormatFixed(1234500.0 / 1000000.0, 7, 3), "1.234");
    EXPECT_EQ(EntrancePressureLineOf(s), kPressureLabel + "1.235");
}

TEST_F(ResultFileTest, WideValuesMoveTheRestOfTheRowInsteadOfBeingCut) {
    TFlowSolution s = HandFilledSolution();
    s.P[2] = 98765.4321;
    s.P[3] = -1234567.0;
    s.SRs[4] = 123456789.0;
    s.QDiff[5] = -0.0004;
    s.QDiff[6] = -1.234;
    std::string row2 = StationRow(s, 2), row3 = StationRow(s, 3), row4 = StationRow(s, 4);
    EXPECT_EQ(row2.substr(0, 16), "  2      98765  ");
    EXPECT_EQ(row3.substr(0, 17), "  3  -1.2346E06  ");
    EXPECT_EQ(row3.size(), 117u);
    EXPECT_EQ(row3.substr(17), ExpectedRow(3).substr(16));
    EXPECT_EQ(row4.substr(56, 14), "1.2345679E08  ");
    EXPECT_EQ(row4.size(), 120u);
    EXPECT_EQ(StationRow(s, 5).substr(36, 10), "   0.000  ");
    EXPECT_EQ(StationRow(s, 6).substr(36, 10), "  -1.234  ");
}

TEST_F(ResultFileTest, MarksASolveThatGaveUpWithA75thLine) {
    TAnalysisParameters parameters = DefaultParameters("Result.txt");
    ASSERT_TRUE(WriteInputData(parameters));
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::NotConverged));
    std::string bytes = FileBytes("Result.txt");
    EXPECT_EQ(bytes, ExpectedInputSection() + ExpectedResultSection() +
                         "   Sorry, this case does not converge." + kCrLf);
    EXPECT_EQ(SplitCrLfLines(bytes).size(), 75u);
}

TEST_F(ResultFileTest, WritesEveryNumberWithADecimalComma) {
    decimalSeparator = ',';
    TAnalysisParameters parameters = DefaultParameters("Result.txt");
    ASSERT_TRUE(WriteInputData(parameters));
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged));
    std::vector<std::string> lines = SplitCrLfLines(FileBytes("Result.txt"));
    ASSERT_EQ(lines.size(), 74u);
    std::vector<std::string> labels = ExpectedLabels();
    EXPECT_EQ(lines[2], labels[0] + "3,0000");
    EXPECT_EQ(lines[8], labels[6] + "0,0254");
    EXPECT_EQ(lines[11], labels[9] + "10");
    for (int i = 1; i <= kSegmentCount; ++i) {
        std::string expected = ExpectedRow(i);
        std::replace(expected.begin(), expected.end(), '.', ',');
        EXPECT_EQ(lines[19 + i], expected);
    }
    EXPECT_EQ(lines[19], kHeadingUnits);  // the labels keep their points
    EXPECT_EQ(lines[72], kPressureLabel + "0,099");
    EXPECT_EQ(lines[73], kUniformityLabel + "0,987");
}

TEST_F(ResultFileTest, ANewRunReplacesTheWholeFile) {
    TAnalysisParameters parameters = DefaultParameters("Result.txt");
    ASSERT_TRUE(WriteInputData(parameters));
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::NotConverged));
    ASSERT_TRUE(WriteInputData(parameters));
    EXPECT_EQ(FileBytes("Result.txt"), ExpectedInputSection());
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged));
    EXPECT_EQ(FileBytes("Result.txt"), ExpectedInputSection() + ExpectedResultSection());
}

TEST_F(ResultFileTest, AppendsTheResultsToWhateverTheFileHolds) {
    WriteFileBytes("old.txt", "earlier content\r\n");
    ASSERT_TRUE(WriteResults(DefaultParameters("old.txt"), HandFilledSolution(), SolveOutcome::Converged));
    EXPECT_EQ(FileBytes("old.txt"), "earlier content\r\n" + ExpectedResultSection());
}

TEST_F(ResultFileTest, UsesTheNameAsTypedAndThePermissionsTheUmaskAllows) {
    fs::create_directory("sub");
    mode_t previousMask = umask(027);
    bool written = WriteInputData(DefaultParameters("sub/ Case.txt"));
    umask(previousMask);
    ASSERT_TRUE(written);
    ASSERT_TRUE(fs::exists("sub/ Case.txt"));  // the leading blank is part of the name
    struct stat status {};
    ASSERT_EQ(stat("sub/ Case.txt", &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
}

std::vector<std::string> DirectoryEntries(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

mode_t ModeOf(const char* name) {
    struct stat status {};
    EXPECT_EQ(stat(name, &status), 0) << name;
    return status.st_mode & 07777;
}

// Both sections replace the file whole, yet an existing file keeps its mode,
// whatever the umask says, and nothing but the file is left in the directory.
TEST_F(ResultFileTest, AnExistingFileKeepsItsMode) {
    for (mode_t mode : {0640u, 0604u, 0600u, 0666u}) {
        WriteFileBytes("Result.txt", "earlier run\r\n");
        ASSERT_EQ(chmod("Result.txt", mode), 0);
        const mode_t previousMask = umask(077);
        std::vector<std::string> inputSection;
        const TAnalysisParameters parameters = DefaultParameters("Result.txt");
        const bool inputWritten = WriteInputData(parameters, &inputSection);
        const mode_t afterInput = ModeOf("Result.txt");
        const bool resultsWritten =
            WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged, &inputSection);
        umask(previousMask);
        ASSERT_TRUE(inputWritten && resultsWritten);
        EXPECT_EQ(afterInput, mode);
        EXPECT_EQ(ModeOf("Result.txt"), mode);
        EXPECT_EQ(FileBytes("Result.txt"), ExpectedInputSection() + ExpectedResultSection());
        EXPECT_EQ(DirectoryEntries("."), std::vector<std::string>{"Result.txt"});
    }
}

// Where the system lets the writer give the file away (as root), a file of
// another user stays that user's.
TEST_F(ResultFileTest, AnExistingFileKeepsItsOwner) {
    WriteFileBytes("Result.txt", "earlier run\r\n");
    const uid_t otherUser = geteuid() == 0 ? 65534 : geteuid();
    const gid_t otherGroup = getegid() == 0 ? 65534 : getegid();
    if (chown("Result.txt", otherUser, otherGroup) != 0 || otherUser == geteuid()) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    std::vector<std::string> inputSection;
    const TAnalysisParameters parameters = DefaultParameters("Result.txt");
    ASSERT_TRUE(WriteInputData(parameters, &inputSection));
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged, &inputSection));
    struct stat status {};
    ASSERT_EQ(stat("Result.txt", &status), 0);
    EXPECT_EQ(status.st_uid, otherUser);
    EXPECT_EQ(status.st_gid, otherGroup);
}

// The second section is written together with the input section it belongs to,
// as the first section left it, whatever the file holds in the meantime.
TEST_F(ResultFileTest, TheResultsAreWrittenWithTheirOwnInputSection) {
    const TAnalysisParameters parameters = DefaultParameters("Result.txt");
    std::vector<std::string> inputSection;
    ASSERT_TRUE(WriteInputData(parameters, &inputSection));
    WriteFileBytes("Result.txt", "another run's input section\r\n");
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged, &inputSection));
    EXPECT_EQ(FileBytes("Result.txt"), ExpectedInputSection() + ExpectedResultSection());
}

// A link keeps pointing at its file, which receives the new content; so does
// every other link to it.
TEST_F(ResultFileTest, LinksKeepPointingAtTheWrittenFile) {
    fs::create_directory("real");
    WriteFileBytes("real/Result.txt", "earlier run\r\n");
    fs::create_symlink("real/Result.txt", "link.txt");
    fs::create_hard_link("real/Result.txt", "second-name.txt");
    const TAnalysisParameters parameters = DefaultParameters("link.txt");
    std::vector<std::string> inputSection;
    ASSERT_TRUE(WriteInputData(parameters, &inputSection));
    ASSERT_TRUE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged, &inputSection));
    const std::string expected = ExpectedInputSection() + ExpectedResultSection();
    EXPECT_TRUE(fs::is_symlink("link.txt"));
    EXPECT_EQ(fs::read_symlink("link.txt"), "real/Result.txt");
    EXPECT_EQ(FileBytes("real/Result.txt"), expected);
    EXPECT_EQ(FileBytes("second-name.txt"), expected);
    EXPECT_EQ(DirectoryEntries("real"), std::vector<std::string>{"Result.txt"});
}

// The process's file size limit: the write that crosses it fails with EFBIG
// instead of ending the program with SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

// A section that cannot be written whole leaves the file as it was and no
// temporary file beside it; the error is the file layer's I/O error.
TEST_F(ResultFileTest, AFailedWriteLeavesTheFileAsItWasAndNoTemporary) {
    const TAnalysisParameters parameters = DefaultParameters("Result.txt");
    std::vector<std::string> inputSection;
    ASSERT_TRUE(WriteInputData(parameters, &inputSection));
    int code = 0;
    {
        FileSizeLimit limit(2000);  // the input section fits, the whole file does not
        try {
            WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged, &inputSection);
        } catch (const EInOutError& error) {
            code = error.errorCode;
        }
    }
    EXPECT_EQ(code, EFBIG);
    EXPECT_EQ(FileBytes("Result.txt"), ExpectedInputSection());
    EXPECT_EQ(DirectoryEntries("."), std::vector<std::string>{"Result.txt"});
    sigset_t pending;
    sigemptyset(&pending);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_FALSE(sigismember(&pending, SIGXFSZ)) << "the held-back signal was left pending";
}

// Without the right to create a file beside it, a writable file is still
// written, in place.
TEST_F(ResultFileTest, AFileInAFolderClosedToNewFilesIsWrittenInPlace) {
    if (geteuid() == 0) GTEST_SKIP() << "write permission is not enforced for root";
    fs::create_directory("closed");
    WriteFileBytes("closed/Result.txt", "earlier run\r\n");
    fs::permissions("closed", fs::perms::owner_read | fs::perms::owner_exec);
    const TAnalysisParameters parameters = DefaultParameters("closed/Result.txt");
    std::vector<std::string> inputSection;
    const bool inputWritten = WriteInputData(parameters, &inputSection);
    const bool resultsWritten =
        WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged, &inputSection);
    fs::permissions("closed", fs::perms::owner_all);
    EXPECT_TRUE(inputWritten && resultsWritten);
    EXPECT_EQ(FileBytes("closed/Result.txt"), ExpectedInputSection() + ExpectedResultSection());
}

TEST_F(ResultFileTest, NamesThatCannotBeOpenedWriteNothing) {
    fs::create_directory("folder");
    const std::vector<std::string> names = {"missing/Result.txt", "", "folder", std::string("a\0b", 3)};
    for (const std::string& name : names) {
        TAnalysisParameters parameters = DefaultParameters(name);
        EXPECT_FALSE(WriteInputData(parameters)) << name;
        EXPECT_FALSE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged)) << name;
    }
    EXPECT_FALSE(fs::exists("missing"));
    EXPECT_FALSE(fs::exists("a"));
    EXPECT_TRUE(fs::is_empty("folder"));
}

// A named pipe that nobody reads from cannot be opened: the run must not wait
// for a reader that may never come. Should a writer block after all, a reader
// appears after a few seconds so that the test fails instead of hanging.
TEST_F(ResultFileTest, ANamedPipeWithoutAReaderCannotBeOpened) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread rescuer([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(5), [&] { return done; })) return;
        int reader = open("pipe.txt", O_RDONLY | O_NONBLOCK);
        char sink[65536];
        for (int round = 0; round < 50; ++round) {
            while (read(reader, sink, sizeof sink) > 0) {
            }
            usleep(10000);
        }
        close(reader);
    });
    const TAnalysisParameters parameters = DefaultParameters("pipe.txt");
    const bool inputWritten = WriteInputData(parameters);
    const bool resultsWritten = WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged);
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_one();
    rescuer.join();
    EXPECT_FALSE(inputWritten);
    EXPECT_FALSE(resultsWritten);
}

// With a reader at the other end, both sections go through whole.
TEST_F(ResultFileTest, ANamedPipeWithAReaderGetsBothSections) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    int reader = open("pipe.txt", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const TAnalysisParameters parameters = DefaultParameters("pipe.txt");
    const bool inputWritten = WriteInputData(parameters);
    const bool resultsWritten = WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged);
    std::string received;
    char chunk[4096];
    for (ssize_t count; (count = read(reader, chunk, sizeof chunk)) > 0;) received.append(chunk, count);
    close(reader);
    EXPECT_TRUE(inputWritten);
    EXPECT_TRUE(resultsWritten);
    EXPECT_EQ(received, ExpectedInputSection() + ExpectedResultSection());
}

// A reader that goes away while the results are written must end the run with
// an I/O error, not end the whole program with SIGPIPE.
TEST_F(ResultFileTest, AReaderThatGoesAwayGivesAnInOutError) {
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    int reader = open("pipe.txt", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A small pipe, so the result section cannot fit and the writer waits for
    // the reader, which then closes its end.
    ASSERT_GT(fcntl(reader, F_SETPIPE_SZ, 4096), 0);
    std::thread leaver([reader] {
        usleep(200000);
        close(reader);
    });
    int code = 0;
    try {
        WriteResults(DefaultParameters("pipe.txt"), HandFilledSolution(), SolveOutcome::Converged);
    } catch (const EInOutError& error) {
        code = error.errorCode;
        EXPECT_EQ(error.message(), InOutErrorMessage(EPIPE));
    }
    leaver.join();
    EXPECT_EQ(code, EPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    ASSERT_EQ(sigpending(&pending), 0);
    EXPECT_FALSE(sigismember(&pending, SIGPIPE)) << "the held-back signal was left pending";
}

TEST_F(ResultFileTest, AppendingNeverCreatesTheFile) {
    EXPECT_FALSE(WriteResults(DefaultParameters("Result.txt"), HandFilledSolution(), SolveOutcome::Converged));
    EXPECT_FALSE(fs::exists("Result.txt"));
}

TEST_F(ResultFileTest, AFileWithoutWriteAccessIsLeftUntouched) {
    if (geteuid() == 0) GTEST_SKIP() << "write permission is not enforced for root";
    WriteFileBytes("Result.txt", "keep me\r\n");
    fs::permissions("Result.txt", fs::perms::owner_read);
    TAnalysisParameters parameters = DefaultParameters("Result.txt");
    EXPECT_FALSE(WriteInputData(parameters));
    EXPECT_FALSE(WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged));
    EXPECT_EQ(FileBytes("Result.txt"), "keep me\r\n");
}

// A program that is running cannot be opened for writing, not even by root, so
// this case holds wherever the tests run.
TEST_F(ResultFileTest, AFileInUseIsLeftUntouched) {
    if (!fs::exists("/bin/sleep")) GTEST_SKIP() << "no /bin/sleep to run";
    fs::copy_file("/bin/sleep", "busy.txt");
    fs::permissions("busy.txt", fs::perms::owner_all);
    std::string before = FileBytes("busy.txt");
    char program[] = "./busy.txt";
    char seconds[] = "60";
    char* arguments[] = {program, seconds, nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program, nullptr, nullptr, arguments, environ), 0);
    int probe = open("busy.txt", O_WRONLY);
    if (probe >= 0) close(probe);

    TAnalysisParameters parameters = DefaultParameters("busy.txt");
    bool inputWritten = probe < 0 ? WriteInputData(parameters) : false;
    bool resultsWritten =
        probe < 0 ? WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged) : false;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (probe >= 0) GTEST_SKIP() << "this kernel lets a running program be opened for writing";
    EXPECT_FALSE(inputWritten);
    EXPECT_FALSE(resultsWritten);
    EXPECT_EQ(FileBytes("busy.txt"), before);
}

int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++count;
    return count;
}

// A full disk ends the writer at the failing line with the file layer's code
// 101, and the file is closed on the way out.
TEST_F(ResultFileTest, AFullDiskRaisesTheDiskFullError) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    TAnalysisParameters parameters = DefaultParameters("/dev/full");
    int descriptorsBefore = OpenDescriptorCount();
    for (int writer = 0; writer < 2; ++writer) {
        try {
            if (writer == 0) {
                WriteInputData(parameters);
            } else {
                WriteResults(parameters, HandFilledSolution(), SolveOutcome::Converged);
            }
            ADD_FAILURE() << "writer " << writer << " did not fail";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.errorCode, 101);
            EXPECT_STREQ(error.what(), "ディスクがいっぱいです");
        }
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptorsBefore);
}

// Each errno gets the file layer code whose text says the same thing, or a code
// without a text of its own, shown as "I/O エラー (n)".
TEST(InOutError, MapsSystemErrorsToFileLayerCodesAndMessages) {
    struct Case {
        int errnoValue;
        int code;
        const char* message;  // nullptr: "I/O エラー (code)"
    };
    const Case cases[] = {
        {ENOENT, 2, "ファイルが見つかりません"},
        {ENOTDIR, 3, "ファイル名の指定が間違っています"},
        {ENAMETOOLONG, 3, "ファイル名の指定が間違っています"},
        {ELOOP, 3, "ファイル名の指定が間違っています"},
        {EISDIR, 3, "ファイル名の指定が間違っています"},
        {EINVAL, 3, "ファイル名の指定が間違っています"},
        {EMFILE, 4, "オープンしたファイルが多すぎます"},
        {ENFILE, 4, "オープンしたファイルが多すぎます"},
        {EACCES, 5, "ファイルへのアクセスが拒否されました"},
        {EPERM, 5, "ファイルへのアクセスが拒否されました"},
        {EROFS, 5, "ファイルへのアクセスが拒否されました"},
        {ENOSPC, 101, "ディスクがいっぱいです"},
        {EDQUOT, 101, "ディスクがいっぱいです"},
        {EIO, 29, nullptr},  // a write fault, not a denied access
        {EPIPE, EPIPE, nullptr},
        {EFBIG, EFBIG, nullptr},
        // Their numbers are codes with texts of their own, which they do not mean.
        {ESRCH, 1000 + ESRCH, nullptr},
        {EINTR, 1000 + EINTR, nullptr},
        {ENETDOWN, 1000 + ENETDOWN, nullptr},
        {ENETUNREACH, 1000 + ENETUNREACH, nullptr},
        {EISCONN, 1000 + EISCONN, nullptr},
    };
    for (const Case& c : cases) {
        int code = InOutErrorCode(c.errnoValue);
        EXPECT_EQ(code, c.code) << c.errnoValue;
        std::string expected = c.message ? c.message : "I/O エラー (" + std::to_string(c.code) + ")";
        EXPECT_EQ(InOutErrorMessage(code), expected) << c.errnoValue;
    }
    EXPECT_EQ(InOutErrorMessage(100), "ファイルの末尾以降を読み込みました");
    EXPECT_EQ(InOutErrorMessage(106), "入力値が数値ではありません");
    EXPECT_EQ(InOutErrorMessage(112), "I/O エラー (112)");
}

// Whatever the system reports, only the errnos named above reach a text of its own.
TEST(InOutError, NoOtherErrnoClaimsACauseOfItsOwn) {
    const std::vector<int> meant = {ENOENT, ENOTDIR, ENAMETOOLONG, ELOOP,  EISDIR, EINVAL, EMFILE,
                                    ENFILE, EACCES,  EPERM,        EROFS,  ENOSPC, EDQUOT};
    for (int errnoValue = 1; errnoValue < 4096; ++errnoValue) {
        if (std::find(meant.begin(), meant.end(), errnoValue) != meant.end()) continue;
        const int code = InOutErrorCode(errnoValue);
        EXPECT_EQ(InOutErrorMessage(code), "I/O エラー (" + std::to_string(code) + ")") << errnoValue;
    }
}

}  // namespace
}  // namespace fluvane
