// The result file read back: every file the writer makes gives back its values
// as printed, and anything else is refused with the first line that does not fit.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/DieProfile.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "engine/SolveManifold.h"
#include "textfiles/ResultFile.h"
#include "textfiles/ResultFileLines.h"
#include "textfiles/ResultFileReader.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::FileBytes;
using testing::WriteFileBytes;

// Both values go into WideTextsCase, so the writer's texts for infinity and NaN are part of the
// round trip.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- Expected values: the writer's own texts, read with the C library.

// "INF", "NAN" and "1.2346E06" read as strtod reads them; the tests never set
// the process locale, so strtod wants "." (and the texts below are written
// with it; Printed reads a comma as the point all the same).
double Printed(std::string text) {
    // strtod in the C locale knows only "." as the point, so a comma from a comma-separated text
    // is turned into one first; "0,0254" reads as 0.0254.
    for (char& c : text) {
        if (c == ',') c = '.';
    }
    // After a full read, end sits on the terminating NUL; anything left over records a failure,
    // but the value read so far is still returned.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << "not a whole number: " << text;
    return value;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    // Splits on runs of spaces: "  1  2.5 " gives {"1", "2.5"}. For the last word, find returns
    // npos, substr takes the rest, and find_first_not_of from npos returns npos, which ends the
    // loop.
    for (std::size_t start = line.find_first_not_of(' '); start != std::string::npos;) {
        const std::size_t end = line.find(' ', start);
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end);
    }
    return words;
}

::testing::AssertionResult Same(double actual, double expected) {
    // Compares bit patterns, so -0.0 and 0.0 differ and infinities must match in sign. Any two
    // NaNs count as the same, since their payloads may differ.
    if ((std::isnan(actual) && std::isnan(expected)) || std::memcmp(&actual, &expected, sizeof actual) == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

// Everything the writer needs for one file; outcome stays Converged unless the solver says
// otherwise.
struct WrittenCase {
    TAnalysisParameters parameters;
    TFlowSolution solution;
    SolveOutcome outcome = SolveOutcome::Converged;
};

std::string LineText(const std::vector<std::string>& lines) {
    std::string text;
    // Every line, the last included, ends with CR LF: {"a", "b"} gives "a\r\nb\r\n".
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::vector<std::string> FileLines(const WrittenCase& c, char separator = '.') {
    // The input section comes first, then the results, in the same order as the written file,
    // which GivesBackEveryValueAsPrinted checks byte for byte.
    std::vector<std::string> lines = InputDataLines(c.parameters, separator);
    for (const std::string& line : ResultLines(c.solution, c.outcome, separator)) lines.push_back(line);
    return lines;
}

void ExpectValuesAsPrinted(const TResultRecord& record, const WrittenCase& c) {
    const std::vector<std::string> inputLines = InputDataLines(c.parameters, '.');
    for (int k = 0; k < kParameterCount; ++k) {
        EXPECT_TRUE(Same(record.inputs[k], Printed(inputLines[2 + k].substr(51)))) << "input " << k;
    }
    for (int i = 1; i <= kSegmentCount; ++i) {
        const std::vector<std::string> words = Words(StationRow(c.solution, i, '.'));
        // A row has the station number and then 11 values; word 0 is skipped by reading words[j +
        // 1].
        ASSERT_EQ(words.size(), 12u);
        const TStationRow& row = record.stations[i - 1];
        const double read[] = {row.P, row.Q, row.DelQ, row.QDiff, row.SRc, row.SRs,
                               row.VISc, row.VISs, row.A, row.Dh, row.H};
        for (int j = 0; j < 11; ++j) EXPECT_TRUE(Same(read[j], Printed(words[j + 1]))) << "station " << i << " field " << j;
    }
    EXPECT_TRUE(Same(record.entrancePressure, record.stations[0].P));
    // The uniformity value's text starts at column 31 of its line.
    EXPECT_TRUE(Same(record.uniformity, Printed(UniformityLine(c.solution, '.').substr(31))));
    EXPECT_EQ(record.gaveUp, c.outcome == SolveOutcome::NotConverged);
    // Neither value is in the file, so a read record has NaN and zero for them.
    EXPECT_TRUE(std::isnan(record.outflowStdDev));
    EXPECT_EQ(record.sweeps, 0);
}

// ---- The cases the writer makes.

WrittenCase Solved(double entranceArea) {
    WrittenCase c;
    // The engine's default parameters, with only the entrance area changed, are solved for real,
    // so outcome is whatever the solver returns.
    c.parameters = DefaultCase();
    c.parameters.entranceArea = entranceArea;
    c.outcome = SolveManifold(c.parameters, c.solution);
    return c;
}

WrittenCase DefaultCase() { return Solved(3.0); }

// Ain = 0.3 makes the iteration give up after its last sweep.
WrittenCase GivenUpCase() {
    WrittenCase c = Solved(0.3);
    // Only a recorded expectation: a solver that converges here makes the test fail but still
    // returns the case.
    EXPECT_EQ(c.outcome, SolveOutcome::NotConverged);
    return c;
}

// Texts longer than their columns, negative pressures, values beyond the double
// range once rounded, and the texts of infinities and NaN.
WrittenCase WideTextsCase() {
    // The solution is changed after solving, so the file holds values the solver did not produce;
    // only the reader's handling of their texts is tested.
    WrittenCase c = DefaultCase();
    TFlowSolution& s = c.solution;
    // Every pressure is made negative first, from -99765.4321 at station 1 downward, and single
    // stations are then overridden below.
    for (int i = 1; i <= kSegmentCount; ++i) s.P[i] = -98765.4321 - 1000 * i;
    s.P[1] = -1234567.0;             // "-1.2346E06"
    s.SRs[2] = 123456789.0;          // "1.2345679E08"
    s.P[3] = 1.7976931348623157e308;  // "1.7977E308", beyond the largest double
    s.Q[4] = -kInfinity;
    s.VISc[5] = kNaN;
    s.DelQ[6] = 4.9406564584124654e-324;  // the smallest subnormal, 4.9407E-324
    s.QDiff[7] = -0.0004;             // "0.000"
    s.A[8] = 99999999.5;              // "1E0008"
    s.uniformity = kInfinity;
    return c;
}

struct RoundTripCase {
    const char* name;
    // Called inside the test body, so each instantiation solves its own case.
    WrittenCase (*make)();
    char separator;
};

class ResultFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    testing::TempDirectory directory_;
};

TEST_P(ResultFileRoundTrip, GivesBackEveryValueAsPrinted) {
    const char separator = GetParam().separator;
    WrittenCase c = GetParam().make();
    c.parameters.resultFileName = "Result.txt";
    ASSERT_TRUE(WriteInputData(c.parameters, separator));
    ASSERT_TRUE(WriteResults(c.parameters, c.solution, c.outcome, separator));
    const std::string bytes = FileBytes("Result.txt");
    // The file must be exactly the input lines followed by the result lines, each ending CR LF; a
    // difference here means the later checks compare against the wrong texts.
    ASSERT_EQ(bytes, LineText(FileLines(c, separator)));

    const TResultRecord record = ReadResultFile("Result.txt");
    ExpectValuesAsPrinted(record, c);

    // The file's W, Lin and Lend are printed exactly, so the positions and land
    // lengths come out as the engine computed them.
    for (int i = 1; i <= kSegmentCount; ++i) {
        // x and Ls are not read from the rows; they are compared with the solver's values.
        EXPECT_TRUE(Same(record.stations[i - 1].x, c.solution.x[i])) << i;
        EXPECT_TRUE(Same(record.stations[i - 1].Ls, c.solution.Ls[i])) << i;
    }
    // Station 26 lies at 33.0.
    EXPECT_EQ(record.stations[25].x, 33.0);
}

INSTANTIATE_TEST_SUITE_P(WriterFiles, ResultFileRoundTrip, ::testing::Values(
    RoundTripCase{"converged", DefaultCase, '.'},
    RoundTripCase{"givenUp", GivenUpCase, '.'},
    RoundTripCase{"decimalComma", DefaultCase, ','},
    RoundTripCase{"givenUpDecimalComma", GivenUpCase, ','},
    RoundTripCase{"wideTexts", WideTextsCase, '.'},
    RoundTripCase{"wideTextsDecimalComma", WideTextsCase, ','}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST(ResultFileReader, ReadsAFileWhoseLineEndsWereConvertedToLineFeeds) {
    const WrittenCase c = DefaultCase();
    std::string text;
    // The same lines ending in LF only must be read to the same values.
    for (const std::string& line : FileLines(c)) text += line + "\n";
    ExpectValuesAsPrinted(ParseResultFile(text, "lf.txt"), c);
}

// A file may hold any W, even one the engine would fault on; reading it must
// neither raise an error nor leave a status flag up for the next calculation.
TEST(ResultFileReader, LeavesTheFloatingPointFlagsAsItFoundThem) {
    WrittenCase c = WideTextsCase();
    // A zero die width is one such W; the station values stay those of the wide-text case.
    c.parameters.dieWidth = 0;
    const std::string bytes = LineText(FileLines(c));
    // Cleared first, so any flag set afterwards can only come from parsing.
    std::feclearexcept(FE_ALL_EXCEPT);
    const TResultRecord record = ParseResultFile(bytes, "zero-width.txt");
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    // Station 1's land length reads as NaN and its position as 0.0.
    EXPECT_TRUE(std::isnan(record.stations[0].Ls));
    EXPECT_EQ(record.stations[0].x, 0.0);
}

// ---- Files that are not result files.

const std::vector<std::string>& DefaultLines() {
    // Static, so the default case is solved only once and reused by every edited copy.
    static const std::vector<std::string> lines = FileLines(DefaultCase());
    return lines;
}

std::string WithLine(int n, const std::string& text) {
    std::vector<std::string> lines = DefaultLines();
    // n is the 1-based file line number, as in the reasons below.
    lines[n - 1] = text;
    return LineText(lines);
}

std::string WithLineEdited(int n, const std::function<void(std::string&)>& edit) {
    std::string line = DefaultLines()[n - 1];
    edit(line);
    return WithLine(n, line);
}

// Replaces only the first occurrence. A missing text records a failure and leaves the text
// unchanged, so that case is not silently tested against the wrong edit.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

struct RejectedCase {
    const char* name;
    // Built only when the test loop calls it; the captured whole text and the given-up lines are
    // computed once in RejectedCases.
    std::function<std::string()> bytes;
    const char* reason;
};

std::vector<RejectedCase> RejectedCases() {
    const std::string whole = LineText(DefaultLines());
    std::vector<std::string> givenUpLines = FileLines(GivenUpCase());
    return {
        {"empty", [] { return std::string(); }, "line 1 should be empty, but the file ends before it."},
        {"dataFile", [] { return std::string("Ain = 3.0\r\ngamma = 0.1\r\n"); }, "line 1 should be empty."},
        {"inputSectionCut",
         [] { return LineText({DefaultLines().begin(), DefaultLines().begin() + 15}); },
         "line 16 should hold the initial flow rate Qin, but the file ends before it."},
        {"greekLetterInUtf8", [] { return WithLineEdited(4, [](std::string& l) { l = Replaced(l, "\x83\xC1", "γ"); }); },
         "line 4 should hold the cavity taper factor gamma."},
        {"unitAfterValue", [] { return WithLineEdited(8, [](std::string& l) { l += " cm"; }); },
         "line 8 should hold the die width W."},
        {"plusSign", [] { return WithLineEdited(3, [](std::string& l) { l = Replaced(l, "3.0000", "+3.0000"); }); },
         "line 3 should hold the entrance cross sectional area Ain."},
        {"headingsChanged", [] { return WithLineEdited(19, [](std::string& l) { l = Replaced(l, "DelQ", "delQ"); }); },
         "line 19 should hold the column headings."},
        {"rowMissingAField", [] { return WithLineEdited(25, [](std::string& l) { l.resize(l.size() - 10); }); },
         "line 25 should hold the row of station 5."},
        {"rowWithAnotherNumber", [] { return WithLineEdited(30, [](std::string& l) { l = Replaced(l, " 10 ", " 11 "); }); },
         "line 30 should hold the row of station 10."},
        {"rowWithAThirteenthField", [] { return WithLineEdited(31, [](std::string& l) { l += "1.0"; }); },
         "line 31 should hold the row of station 11."},
        {"rowWithTabs", [] { return WithLineEdited(32, [](std::string& l) { l = Replaced(l, "  ", "\t"); }); },
         "line 32 should hold the row of station 12."},
        {"secondDecimalSeparator", [] { return WithLineEdited(40, [](std::string& l) { l = Replaced(l, ".", ","); }); },
         "line 40 should hold the row of station 20."},
        {"lowerCaseInfinity", [] { return WithLineEdited(41, [](std::string& l) { l = Replaced(l, "0.0254", "inf"); }); },
         "line 41 should hold the row of station 21."},
        {"pressureLineDisagreesWithRow1", [] { return WithLine(73, std::string(kEntrancePressureLineLabel) + "0.185"); },
         "line 73 should hold the entrance pressure of row 1 in MPa."},
        {"cutInsideTheLastLine", [whole] { return whole.substr(0, whole.size() - 3); },
         "line 74 should end with a line break."},
        {"cutInsideARow", [whole] { return whole.substr(0, whole.find("\r\n 20 ") + 30); },
         "line 40 should hold the row of station 20."},
        {"junkLine75", [whole] { return whole + "hello\r\n"; },
         "line 75 should say \"Sorry, this case does not converge.\" or not be there."},
        {"emptyLine75", [whole] { return whole + "\r\n"; },
         "line 75 should say \"Sorry, this case does not converge.\" or not be there."},
        {"line76AfterGivingUp", [givenUpLines] { return LineText(givenUpLines) + "\r\n"; },
         "line 76 should not be there."},
        {"nulBytes", [] { return std::string("\0\0\0\r\n", 5); }, "line 1 should be empty."},
        {"tooLarge", [] { return std::string(kMostResultFileBytes + 1, '\n'); }, "it is larger than 1 MiB."},
    };
}

TEST(ResultFileReader, RefusesWhatTheWriterDoesNotMakeNamingTheLine) {
    for (const RejectedCase& c : RejectedCases()) {
        try {
            ParseResultFile(c.bytes(), "x.txt");
            // Reached only if parsing returns normally; the case name tells which edit got
            // through.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const EResultFileFormat& error) {
            // Every reason follows the same prefix with the name passed to ParseResultFile quoted.
            EXPECT_EQ(error.message(), std::string("\"x.txt\" is not a result file: ") + c.reason) << c.name;
        }
    }
}

// A run that ended in an error leaves the input section alone: the file is
// named for what it is, with the inputs it holds.
TEST(ResultFileReader, TellsTheFileOfARunThatEndedInAnError) {
    try {
        ParseResultFile(LineText({DefaultLines().begin(), DefaultLines().begin() + 16}), "x.txt");
        ADD_FAILURE() << "accepted";
    } catch (const EResultFileOfFailedRun& error) {
        EXPECT_EQ(error.message(),
                  "\"x.txt\" is the file of a run that ended in an error: it holds the run's inputs, and no results.");
        // The default inputs in file order; Ain = 3.0 comes first.
        const std::array<double, kParameterCount> defaults = {3.0, 0.1, 6.14, 3.0, 2.5, 66.0, 0.0254,
                                                              16.0, 1.3, 10.0, 1.0, 0.5, 1.2, 33.0};
        EXPECT_EQ(error.Inputs(), defaults);
    }
}

std::string ReadMessage(const std::string& path) {
    try {
        ReadResultFile(path);
    } catch (const EResultFileFormat& error) {
        return error.message();
    }
    // Only a reader that returns without throwing yields "accepted", which no expectation below
    // matches.
    return "accepted";
}

TEST(ResultFileReader, SaysWhyAFileCannotBeRead) {
    testing::TempDirectory directory;
    std::filesystem::create_directory("folder");
    // The pipe has no writer, so the reader must refuse it rather than open it and wait.
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    WriteFileBytes("data.txt", "Ain = 3.0\n");
    EXPECT_EQ(ReadMessage("absent.txt"), "\"absent.txt\" cannot be read: No such file or directory.");
    EXPECT_EQ(ReadMessage("folder"), "\"folder\" cannot be read: Is a directory.");
    // A named pipe without a writer would keep the reader waiting forever.
    EXPECT_EQ(ReadMessage("pipe"), "\"pipe\" cannot be read: it is not a regular file.");
    // A readable file that is not a result file gets the format message, not the cannot-be-read
    // one.
    EXPECT_EQ(ReadMessage("data.txt"), "\"data.txt\" is not a result file: line 1 should be empty.");
}

}  // namespace
}  // namespace fluvane
