// fluvane-cli --csv and --json as a user runs them: a process in a directory of
// its own, its numbers compared with a solve of the same case in this process.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/cli/CompiledLocale.h"
#include "tests/core/engine/EngineTestSupport.h"
#include "engine/SolveManifold.h"
#include "engine/ParameterNames.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::FileBytes;
using testing::WriteFileBytes;
using Json = nlohmann::ordered_json;

namespace fs = std::filesystem;

// The summary a converged default run prints, with the pressure in MPa to three decimals.
const std::string kSummaryLines = "   Entrance pressure (MPa)  =  0.175\n   Uniformity (-)           =  0.920\n";

using ExportRun = testing::CliRun;

class CliExportTest : public ::testing::Test {
protected:
    // environment: assignments put before the command, such as "LC_ALL=C".
    ExportRun Cli(const std::string& arguments, const std::string& environment = "") {
        return testing::RunCommandLine(arguments, environment);
    }

    testing::TempDirectory directory_;
};

// Writes the fourteen "name = value" lines in field order, Ain first and Qin last as field 14;
// only these two can be changed.
std::string DataFileText(const std::string& entranceArea, const std::string& flowRate = "33.0") {
    return "Ain = " + entranceArea +
           "\ngamma = 0.1\nPein = 6.14\nLin = 3.0\nLend = 2.5\nW = 66.0\nH = 0.0254\nlambda = 16.0\n"
           "alpha = 1.3\neta0 = 10.0\ngamma0 = 1.0\nn = 0.5\nrho = 1.2\nQin = " + flowRate + "\n";
}

// getline with ',' drops a trailing empty cell, so a row ending in "," yields one field fewer than
// it has columns.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::stringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// A bitwise equality, so the exports must give enough digits to read back as the very same double.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The station columns in CSV order, as the engine holds them.
std::vector<const TStationArray*> SolutionColumns(const TFlowSolution& s) {
    // Thirteen columns; with the station number first they make the 14 fields of each CSV row.
    return {&s.x, &s.P, &s.Q, &s.DelQ, &s.QDiff, &s.SRc, &s.SRs, &s.VISc, &s.VISs, &s.A, &s.Dh, &s.H, &s.Ls};
}

struct SolvedCase {
    // Starts from DefaultCase, so a solve differs from the default run only in the entrance area.
    TAnalysisParameters parameters = DefaultCase();
    TFlowSolution solution;
    TIterationHistory history;
    SolveOutcome outcome;
};

SolvedCase Solve(double entranceArea) {
    SolvedCase c;
    c.parameters.entranceArea = entranceArea;
    // The history receives the sweep count that the JSON report must match.
    c.outcome = SolveManifold(c.parameters, c.solution, &c.history);
    return c;
}

void ExpectCsvHoldsTheSolution(const std::string& csv, const TFlowSolution& s) {
    const auto rows = CsvRows(csv);
    // The header plus 50 station rows, the count the JSON check also expects.
    ASSERT_EQ(rows.size(), 51u);
    const std::vector<const TStationArray*> columns = SolutionColumns(s);
    // The engine's arrays are indexed from 1, so row i is station i and row 0 is the header.
    for (int i = 1; i <= kSegmentCount; ++i) {
        ASSERT_EQ(rows[i].size(), 14u);
        EXPECT_EQ(rows[i][0], std::to_string(i));
        for (std::size_t j = 0; j < columns.size(); ++j) {
            // The cell is read back with strtod; on a mismatch, the column name from the header
            // and the cell text are shown.
            EXPECT_TRUE(SameDouble(std::strtod(rows[i][j + 1].c_str(), nullptr), (*columns[j])[i]))
                << rows[0][j + 1] << " of station " << i << ": " << rows[i][j + 1];
        }
    }
}

void ExpectJsonHoldsTheSolution(const Json& json, const SolvedCase& c) {
    for (int k = 0; k < kParameterCount; ++k) {
        // Each input is reached through the member-pointer table and compared under its short
        // name.
        EXPECT_EQ(json["inputs"][kParameterNames[k].shortName].get<double>(), c.parameters.*kParameterFields[k]);
    }
    EXPECT_EQ(json["sweeps"], c.history.sweepCount);
    // The entrance pressure in the report is station 1's P.
    EXPECT_TRUE(SameDouble(json["entrance_pressure_Pa"].get<double>(), c.solution.P[1]));
    EXPECT_TRUE(SameDouble(json["uniformity"].get<double>(), c.solution.uniformity));
    EXPECT_TRUE(SameDouble(json["outflow_std_dev_cm3_s"].get<double>(), c.solution.outflowStdDev));
    ASSERT_EQ(json["stations"].size(), 50u);
    const std::vector<const TStationArray*> columns = SolutionColumns(c.solution);
    for (int i = 1; i <= kSegmentCount; ++i) {
        const Json& station = json["stations"][i - 1];
        std::size_t j = 0;
        // Skips the first key, the station number, and walks the rest in order against the
        // columns, so the JSON keys must follow the CSV order.
        for (auto item = std::next(station.begin()); item != station.end(); ++item, ++j) {
            EXPECT_TRUE(SameDouble(item->get<double>(), (*columns[j])[i])) << item.key() << " of station " << i;
        }
    }
}

TEST_F(CliExportTest, CsvAndJsonHoldTheSolutionsDoublesExactly) {
    // With no data file the CLI runs its default case, which Solve(3.0) repeats in this process.
    const ExportRun run = Cli("--csv out.csv --json out.json");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, kSummaryLines);
    EXPECT_EQ(run.err, "");
    // A converged run's result file has 74 lines.
    EXPECT_EQ(testing::CountLines(FileBytes("Result.txt")), 74);

    const SolvedCase c = Solve(3.0);
    ASSERT_EQ(c.outcome, SolveOutcome::Converged);
    ExpectCsvHoldsTheSolution(FileBytes("out.csv"), c.solution);
    const Json json = Json::parse(FileBytes("out.json"));
    EXPECT_EQ(json["program"], "fluvane-cli");
    EXPECT_EQ(json["version"], "1.0");
    EXPECT_EQ(json["outcome"], "converged");
    EXPECT_TRUE(json["message"].is_null());
    ExpectJsonHoldsTheSolution(json, c);
}

TEST_F(CliExportTest, ARunThatGivesUpIsExportedWithItsLastSweep) {
    // An entrance area of 0.3 does not converge; the run ends with status 3.
    WriteFileBytes("small.txt", DataFileText("0.3"));
    // "--json -" puts the JSON on standard output, so the message and summary go to standard
    // error.
    const ExportRun run = Cli("small.txt --json - --csv out.csv");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("Sorry, this case does not converge.\n   Entrance pressure (MPa)  ="), std::string::npos);

    const SolvedCase c = Solve(0.3);
    // The exports still hold the last sweep's values, compared against the same unconverged solve.
    ASSERT_EQ(c.outcome, SolveOutcome::NotConverged);
    ExpectCsvHoldsTheSolution(FileBytes("out.csv"), c.solution);
    const Json json = Json::parse(run.out);
    EXPECT_EQ(json["outcome"], "not_converged");
    EXPECT_EQ(json["message"], "Sorry, this case does not converge.");
    ExpectJsonHoldsTheSolution(json, c);
}

// Standard output carries one thing only: with an export on it, the summary
// lines move to standard error.
TEST_F(CliExportTest, ADashPutsTheExportOnStandardOutputAndTheSummaryOnStandardError) {
    // The first run writes the files that the dash runs are compared with.
    Cli("--csv file.csv --json file.json");
    for (const char* format : {"csv", "json"}) {
        const ExportRun run = Cli(std::string("--") + format + " -");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, FileBytes(std::string("file.") + format)) << format;
        EXPECT_EQ(run.err, kSummaryLines) << format;
    }
}

struct RefusedRequest {
    const char* arguments;
    const char* message;
};

TEST_F(CliExportTest, RefusesTwoOutputsInOnePlaceBeforeRunning) {
    // Each pair is refused with status 2 before solving, so no Result.txt is made and nothing
    // reaches standard output.
    const RefusedRequest cases[] = {
        {"--csv - --json -", "--csv and --json cannot both write to standard output\n"},
        {"--csv same.txt --json same.txt", "--csv and --json name the same file\n"},
        {"--csv Result.txt", "--csv or --json names the result file\n"},
        {"-o r.txt --json r.txt", "--csv or --json names the result file\n"},
    };
    for (const RefusedRequest& c : cases) {
        const ExportRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.message) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_FALSE(fs::exists("Result.txt")) << c.arguments;
    }
    // An empty file name is refused the same way.
    EXPECT_EQ(Cli("--csv ''").status, 2);
    // A result file named "-" is a file, so standard output is still free.
    EXPECT_EQ(Cli("-o - --csv -").status, 0);
}

struct ErrorRunCase {
    const char* name;
    const char* arguments;
    int status;
    const char* message;
    // How many inputs, in field order, are expected to have a value rather than null.
    int inputsRead;
    const char* glossed;  // the line on standard error: the message and its English gloss
};

class CliErrorRun : public CliExportTest, public ::testing::WithParamInterface<ErrorRunCase> {};

// The JSON of a run that ended with an error: the message as the error box
// shows it (the console adds its gloss), the inputs read before it, no
// figures; no CSV.
TEST_P(CliErrorRun, WritesTheJsonWithTheErrorAndNoCsv) {
    WriteFileBytes("letters.txt", DataFileText("3.0", "abc"));
    // Replacing "W = 66.0" with "W = 0" keeps all 14 inputs readable, and the zero width then
    // gives the arithmetic fault.
    WriteFileBytes("zero-width.txt", DataFileText("3.0").replace(DataFileText("3.0").find("W = 66.0"), 8, "W = 0"));
    const ErrorRunCase& c = GetParam();
    const ExportRun run = Cli(std::string(c.arguments) + " --csv out.csv --json out.json");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, std::string(c.glossed) + "\n");
    // A run that ended with an error writes no CSV.
    EXPECT_FALSE(fs::exists("out.csv"));

    const Json json = Json::parse(FileBytes("out.json"));
    EXPECT_EQ(json["outcome"], "error");
    EXPECT_EQ(json["message"], c.message);
    for (int k = 0; k < kParameterCount; ++k) {
        // Inputs before the failing field hold values; from inputsRead on they are null.
        EXPECT_EQ(json["inputs"][kParameterNames[k].shortName].is_null(), k >= c.inputsRead) << k;
    }
    // Ain is read first, so it is 3.0 in every case.
    EXPECT_EQ(json["inputs"]["Ain"], 3.0);
    for (const char* figure : {"sweeps", "entrance_pressure_Pa", "uniformity", "outflow_std_dev_cm3_s"}) {
        EXPECT_TRUE(json[figure].is_null()) << figure;
    }
    EXPECT_EQ(json["stations"], Json::array());
}

INSTANTIATE_TEST_SUITE_P(Cases, CliErrorRun, ::testing::Values(
    ErrorRunCase{"notANumber", "letters.txt", 1, "'abc' は浮動小数点数ではありません.", 13,
                 "'abc' は浮動小数点数ではありません. (not a number: Initial flow rate Qin, field 14)"},
    ErrorRunCase{"arithmeticFault", "zero-width.txt", 1, "不正な浮動小数点数演算命令.", 14,
                 "不正な浮動小数点数演算命令. (invalid floating-point operation)"},
    ErrorRunCase{"resultFileNotOpened", "-o missing-folder/r.txt", 4, "File can not open!", 14, "File can not open!"}),
    [](const ::testing::TestParamInfo<ErrorRunCase>& info) { return std::string(info.param.name); });

TEST_F(CliExportTest, AnExportThatCannotBeWrittenIsReportedWithExitFive) {
    const ExportRun results = Cli("--csv missing-folder/out.csv --json out.json");
    // Status 5 although the solve and the other export succeed.
    EXPECT_EQ(results.status, 5);
    EXPECT_EQ(results.out, kSummaryLines);
    EXPECT_EQ(results.err, "\"missing-folder/out.csv\" cannot be written: No such file or directory\n");
    EXPECT_EQ(testing::CountLines(FileBytes("Result.txt")), 74);
    // The JSON is still written when the CSV cannot be.
    EXPECT_TRUE(fs::exists("out.json"));

    WriteFileBytes("letters.txt", DataFileText("3.0", "abc"));
    fs::create_directory("folder");
    // The JSON names a folder, so it cannot be written.
    const ExportRun error = Cli("letters.txt --json folder");
    // The export failure's status 5 takes the place of the data error's status 1, and both
    // messages are shown.
    EXPECT_EQ(error.status, 5);
    EXPECT_EQ(error.err, "'abc' は浮動小数点数ではありません. (not a number: Initial flow rate Qin, field 14)\n"
                         "\"folder\" cannot be written: Is a directory\n");
}

// With a decimal comma in the user's locale the result file uses commas; the
// exports keep "." and the same numbers. The locale is compiled into the test's
// directory; without localedef the test is skipped.
TEST_F(CliExportTest, ExportsUseThePointWhateverTheLocale) {
    if (!testing::CompileUtf8Locale(".", "de_DE")) GTEST_SKIP() << "localedef could not build de_DE";
    // Ain is given as "3,0" here; the loop converts the other thirteen values.
    std::string commaData = DataFileText("3,0");
    for (const char* from : {"0.1", "6.14", "3.0", "2.5", "66.0", "0.0254", "16.0", "1.3", "10.0", "1.0", "0.5", "1.2", "33.0"}) {
        // Searching for " value\n" matches a whole value at a line end, so " 1.0" does not match
        // inside "10.0"; the first '.' after that point becomes a comma.
        const std::size_t at = commaData.find(std::string(" ") + from + "\n");
        ASSERT_NE(at, std::string::npos) << from;
        commaData[commaData.find('.', at)] = ',';
    }
    WriteFileBytes("comma.txt", commaData);
    // glibc's newlocale does not free the search path it builds from LOCPATH,
    // which the leak checker of a sanitizer build would report.
    const ExportRun run = Cli("comma.txt -o comma-result.txt --csv comma.csv --json comma.json",
                              "ASAN_OPTIONS=detect_leaks=0 LOCPATH=. LC_ALL=de_DE.UTF-8 ");
    ASSERT_EQ(run.status, 0) << run.err;
    // The result file uses the comma and CRLF line ends.
    EXPECT_NE(FileBytes("comma-result.txt").find("=  0,0254\r\n"), std::string::npos);

    // The same case run under the C locale, for comparison.
    Cli("--csv point.csv --json point.json", "LC_ALL=C ");
    // The exports are the same byte for byte under either locale.
    EXPECT_EQ(FileBytes("comma.csv"), FileBytes("point.csv"));
    EXPECT_EQ(FileBytes("comma.json"), FileBytes("point.json"));
}

}  // namespace
}  // namespace fluvane
