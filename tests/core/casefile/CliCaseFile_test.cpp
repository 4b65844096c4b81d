// fluvane-cli case and solve as a user runs them, each in a folder of its own:
// a data file's case solved with --classic gives the data-file run's figures
// and exports byte for byte; exit statuses and messages of cases and outputs
// that cannot be used.

#include <cstdio>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::FileBytes;
using testing::WriteFileBytes;

// FLUVANE_EXAMPLES_PATH comes from the build. Command lines below put paths built from it in
// single quotes so that each path stays one argument.
const std::string kExamples = FLUVANE_EXAMPLES_PATH;

// A data file whose values need all their digits: 0.1 + 0.2 is not 0.3.
const char* const kDataFile =
    "Ain = 3.0\ngamma = 0.1\nPein = 6.14\nLin = 3.0\nLend = 2.5\nW = 66.0\nH = 0.0254\nlambda = 16.0\n"
    "alpha = 1.3\neta0 = 10.0\ngamma0 = 1.0\nn = 0.30000000000000004\nrho = 1.2\nQin = 33.3333333333333333\n";

// Each test has its own directory_; the bare file names below are written and read relative to the
// folder the test runs in.
class CliCaseFileTest : public ::testing::Test {
protected:
    testing::CliRun Cli(const std::string& arguments) { return testing::RunCommandLine(arguments); }

    testing::TempDirectory directory_;
};

TEST_F(CliCaseFileTest, TheCaseOfADataFileSolvedClassicallyIsTheDataFileRun) {
    // The plain run reads the data file directly and gives the reference figures: standard output,
    // standard error, CSV and JSON.
    WriteFileBytes("line3.dat", kDataFile);
    const testing::CliRun plain = Cli("line3.dat -o line3.txt --csv plain.csv --json plain.json");
    ASSERT_EQ(plain.status, 0) << plain.err;

    // `case` converts the data file into a case file whose name is the data file's name. Because
    // the data file gives no temperature, the case gets 25 °C.
    const testing::CliRun written = Cli("case line3.dat -o line3.json");
    ASSERT_EQ(written.status, 0) << written.err;
    const Json caseFile = Json::parse(FileBytes("line3.json"));
    EXPECT_EQ(caseFile["name"], "line3.dat");
    // Comparing n with 0.1 + 0.2 as doubles shows that the case file kept every digit of
    // 0.30000000000000004 rather than rounding it to 0.3.
    EXPECT_EQ(caseFile["fluid"]["n"].get<double>(), 0.1 + 0.2);
    EXPECT_EQ(caseFile["process"]["temperature_C"], 25.0);

    // --classic sends the case to the classic engine; all four outputs must then match the plain
    // run byte for byte.
    const testing::CliRun classic = Cli("solve line3.json --classic --csv classic.csv --json classic.json");
    EXPECT_EQ(classic.status, 0) << classic.err;
    EXPECT_EQ(classic.out, plain.out);
    EXPECT_EQ(classic.err, plain.err);
    EXPECT_EQ(FileBytes("classic.csv"), FileBytes("plain.csv"));
    EXPECT_EQ(FileBytes("classic.json"), FileBytes("plain.json"));
    EXPECT_FALSE(fs::exists("Result.txt"));
}

// The classic engine's own notices, errors and exit statuses come through too
// (a division by zero for a negative index, an invalid operation for a taper
// factor of 1.5, which the general model refuses before solving).
TEST_F(CliCaseFileTest, EveryClassicOutcomeIsTheDataFileRunsOwn) {
    // Each case changes one line of the data file. In both cases the plain run ends with status 1,
    // yet `case` must still write a case file, since the classic path runs these values without
    // the general model's checks.
    const struct {
        const char* replaced;
        const char* by;
        int status;  // the plain run's
    } cases[] = {{"n = 0.30000000000000004", "n = -0.5", 1}, {"gamma = 0.1", "gamma = 1.5", 1}};
    for (const auto& c : cases) {
        std::string text = kDataFile;
        // Only the first occurrence of the replaced text is changed, so each case differs from
        // kDataFile in that single line.
        text.replace(text.find(c.replaced), std::string(c.replaced).size(), c.by);
        WriteFileBytes("case.dat", text);
        const testing::CliRun plain = Cli("case.dat -o case.txt --csv plain.csv --json plain.json");
        EXPECT_EQ(plain.status, c.status) << c.by;
        ASSERT_EQ(Cli("case case.dat -o case.json").status, 0) << c.by;
        const testing::CliRun classic = Cli("solve case.json --classic --csv classic.csv --json classic.json");
        EXPECT_EQ(classic.status, plain.status) << c.by;
        EXPECT_EQ(classic.out, plain.out) << c.by;
        EXPECT_EQ(classic.err, plain.err) << c.by;
        EXPECT_EQ(FileBytes("classic.json"), FileBytes("plain.json")) << c.by;
        // A failing run may or may not write its CSV, so the only requirement is that both runs
        // agree. The removes that follow keep this case's files from being seen by the next case.
        EXPECT_EQ(fs::exists("classic.csv"), fs::exists("plain.csv")) << c.by;
        fs::remove("plain.csv");
        fs::remove("classic.csv");
    }
}

TEST_F(CliCaseFileTest, WithoutAnOutputTheCaseGoesToStandardOutput) {
    WriteFileBytes("line3.dat", kDataFile);
    ASSERT_EQ(Cli("case line3.dat -o line3.json").status, 0);
    // Without -o, `case` prints the same bytes that it wrote to line3.json.
    const testing::CliRun printed = Cli("case line3.dat");
    EXPECT_EQ(printed.status, 0);
    EXPECT_EQ(printed.out, FileBytes("line3.json"));
}

TEST_F(CliCaseFileTest, ASolvedCaseHasItsSummaryWithUnitsAndItsExports) {
    const testing::CliRun run = Cli("solve '" + kExamples + "/power-law.json' --csv out.csv --json out.json");
    ASSERT_EQ(run.status, 0) << run.err;
    // Two labels pin their first digits (0.17 MPa and 0.92); the other three labels are checked
    // only for being present, with units in parentheses.
    for (const char* label : {"Entrance pressure (MPa)  =  0.17", "Uniformity (-)           =  0.92",
                              "Largest deviation (%)    =  ", "Mean residence time (s)  =  ",
                              "Dead zone (cm)           =  "}) {
        EXPECT_NE(run.out.find(label), std::string::npos) << label << "\n" << run.out;
    }
    EXPECT_EQ(run.err, "");
    const std::string csv = FileBytes("out.csv");
    // Only the first line of the CSV is compared: the column names, each carrying its unit.
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "station,x_cm,P_Pa,Q_cm3_s,q_cm2_s,Q_DIFF_pct,tau_cavity_Pa,tau_slot_Pa,SR_C_1_s,SR_S_1_s,VIS_C_Pa_s,"
              "VIS_S_Pa_s,A_cm2,Pe_cm,Ls_cm,H_cm,T_C,residence_time_s");
    const Json report = Json::parse(FileBytes("out.json"));
    EXPECT_EQ(report["model"], "general");
    EXPECT_EQ(report["outcome"], "converged");
    EXPECT_EQ(report["stations"].size(), 51u);
    // The report holds the case as it was read. The comparison is made on parsed JSON, so
    // whitespace and layout in the example file do not matter.
    EXPECT_EQ(report["case"], Json::parse(FileBytes(kExamples + "/power-law.json")));
}

TEST_F(CliCaseFileTest, EveryExampleSolves) {
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(kExamples)) {
        // Only .json files count as examples, and the check of at least 6 keeps a missing or empty
        // folder from passing with zero solves.
        if (entry.path().extension() != ".json") continue;
        ++examples;
        const testing::CliRun run = Cli("solve '" + entry.path().string() + "' --json out.json");
        EXPECT_EQ(run.status, 0) << entry.path() << ": " << run.err;
        EXPECT_EQ(Json::parse(FileBytes("out.json"))["outcome"], "converged") << entry.path();
    }
    EXPECT_GE(examples, 6);
}

TEST_F(CliCaseFileTest, AnExportOnStandardOutputSendsTheSummaryToStandardError) {
    // "--csv -" writes the CSV to standard output, so the summary goes to standard error;
    // rfind(..., 0) == 0 tests that the output starts with the CSV header.
    const testing::CliRun run = Cli("solve '" + kExamples + "/power-law.json' --csv -");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("station,x_cm,", 0), 0u);
    EXPECT_NE(run.err.find("Entrance pressure (MPa)"), std::string::npos);
}

// A yield-stress fluid at a flow too small for the slot to open anywhere but
// where the cavity pressure has risen above its yield pressure: no closed-end
// pressure delivers it.
std::string NoSteadySolutionCase() {
    // Only the flow is changed, to 1e-6 cm3/s, and the text is written with a two-space indent.
    Json json = Json::parse(FileBytes(kExamples + "/herschel-bulkley.json"));
    json["process"]["flow_cm3_s"] = 1e-6;
    return json.dump(2);
}

// A solve that reaches no solution ends with status 1 and prints nothing to standard output. The
// JSON report is still written, with outcome "error", a message equal to the standard error line
// without its newline, and a null entrance pressure; no CSV is written.
TEST_F(CliCaseFileTest, ACaseWithoutASteadySolutionEndsWithOneAndAnErrorReport) {
    WriteFileBytes("stuck.json", NoSteadySolutionCase());
    const testing::CliRun run = Cli("solve stuck.json --csv stuck.csv --json stuck.json.out");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    const Json report = Json::parse(FileBytes("stuck.json.out"));
    EXPECT_EQ(report["outcome"], "error");
    EXPECT_EQ(report["message"].get<std::string>() + "\n", run.err);
    EXPECT_TRUE(report["entrance_pressure_Pa"].is_null());
    EXPECT_FALSE(fs::exists("stuck.csv"));
}

TEST_F(CliCaseFileTest, ACaseThatCannotBeUsedEndsWithTwoAndThePathAndWhy) {
    // Both files start from the power-law example with one change: an unknown key "taper" next to
    // the cavity's keys, and a station count of 1, below the minimum of 2.
    Json unknownKey = Json::parse(FileBytes(kExamples + "/power-law.json"));
    unknownKey["die"]["cavity"]["taper"] = 0.1;
    WriteFileBytes("unknown.json", unknownKey.dump());
    Json outOfRange = Json::parse(FileBytes(kExamples + "/power-law.json"));
    outOfRange["numerics"]["stations"] = 1;
    WriteFileBytes("range.json", outOfRange.dump());
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"solve unknown.json --json u.json", "\"unknown.json\": die.cavity.taper: unknown key\n"},
        {"solve range.json --json r.json", "\"range.json\": numerics.stations: must be >= 2, got 1\n"},
        {"solve missing.json", "\"missing.json\" cannot be read: No such file or directory\n"},
        {"solve '" + kExamples + "/carreau-yasuda.json' --classic",
         "\"" + kExamples + "/carreau-yasuda.json\": fluid.model: the classic engine takes \"power_law\" only, got "
                            "\"carreau_yasuda\"\n"},
        {"solve '" + kExamples + "/centre-fed-table.json' --classic",
         "\"" + kExamples + "/centre-fed-table.json\": die.feed: the classic engine takes \"end\" only, got "
                            "\"centre\"\n"},
    };
    // Status 2 marks input that cannot be used: an unknown key, a value out of range, an
    // unreadable file, or a case outside the classic family. Each message starts with the quoted
    // path as given, followed by the key's path and the reason.
    for (const auto& c : cases) {
        const testing::CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.message) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    // The refused solves did not create the JSON outputs they named, so the refusal comes before
    // any writing.
    EXPECT_FALSE(fs::exists("u.json"));
    EXPECT_FALSE(fs::exists("r.json"));
}

TEST_F(CliCaseFileTest, CollidingOutputsAreRefusedBeforeAnythingIsWritten) {
    const std::string caseText = FileBytes(kExamples + "/power-law.json");
    WriteFileBytes("case.json", caseText);
    // alias.json is a symbolic link to case.json, so an output that resolves to the input is
    // refused even when it goes by another name. In the same way "./out.csv" names out.csv and
    // /dev/stdout counts as standard output.
    fs::create_symlink("case.json", "alias.json");
    WriteFileBytes("line3.dat", kDataFile);
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"solve case.json --csv alias.json",
         "--csv \"alias.json\" is the input file \"case.json\"; the input is never overwritten.\n"},
        {"solve case.json --csv out.csv --json ./out.csv",
         "--csv and --json name the same file \"./out.csv\"; each output needs a file of its own.\n"},
        {"solve case.json --csv - --json -", "--csv and --json cannot both write to standard output.\n"},
        {"solve case.json --csv /dev/stdout --json -", "--csv and --json cannot both write to standard output.\n"},
        {"case line3.dat -o ./line3.dat",
         "-o \"./line3.dat\" is the input file \"line3.dat\"; the input is never overwritten.\n"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.err, c.message) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
    // The inputs keep their bytes, and no case created out.csv: each clash is found before any
    // file is opened for writing.
    EXPECT_EQ(FileBytes("case.json"), caseText);
    EXPECT_EQ(FileBytes("line3.dat"), kDataFile);
    EXPECT_FALSE(fs::exists("out.csv"));
}

TEST_F(CliCaseFileTest, AnOutputThatCannotBeWrittenEndsWithFive) {
    // The folder "missing" does not exist, so the CSV cannot be created; that outcome ends with
    // status 5, apart from the 2 of unusable input.
    const testing::CliRun run = Cli("solve '" + kExamples + "/power-law.json' --csv missing/out.csv");
    EXPECT_EQ(run.status, 5);
    EXPECT_EQ(run.err, "\"missing/out.csv\" cannot be written: No such file or directory\n");
}

}  // namespace
}  // namespace fluvane

namespace fluvane {
namespace {

class CliCaseFileSweepTest : public ::testing::Test {
protected:
    testing::TempDirectory directory_;
};

TEST_F(CliCaseFileSweepTest, TheGridIsTheSameBytesForAnyNumberOfThreads) {
    // 0.4:0.6:3 gives three values, 0.4, 0.5 and 0.6. With two land lengths and two temperatures
    // the sweep has 3 × 2 × 2 = 12 rows, so the CSV holds 13 lines including the header.
    const std::string sweep = "sweep '" + kExamples + "/power-law.json' --vary fluid.n=0.4:0.6:3 "
                              "--vary die.land.end_cm=2.3,2.5 --vary process.temperature_C=20,30";
    const testing::CliRun one = testing::RunCommandLine(sweep + " -j 1 -o one.csv");
    const testing::CliRun two = testing::RunCommandLine(sweep + " -j 2 -o two.csv --json two.json");
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(two.status, 0) << two.err;
    const std::string csv = FileBytes("one.csv");
    // Runs with one and with two threads must give the same CSV bytes, so the row order and the
    // number formatting cannot depend on which thread solved a case.
    EXPECT_EQ(FileBytes("two.csv"), csv);
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "fluid.n,die.land.end_cm,process.temperature_C,outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,"
              "q_diff_max_pct,sweeps,message");
    // 3 × 2 × 2 cases, the last axis fastest.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 13);
    // The first two rows differ only in temperature, 20 and then 30, which shows that the last
    // axis varies fastest.
    EXPECT_NE(csv.find("\n0.4,2.3,20,converged,"), std::string::npos);
    EXPECT_NE(csv.find("\n0.4,2.3,30,converged,"), std::string::npos);

    // The row of the example's own values has the figures of its solve.
    ASSERT_EQ(testing::RunCommandLine("solve '" + kExamples + "/power-law.json' --json solved.json").status, 0);
    const Json solved = Json::parse(FileBytes("solved.json"));
    const Json cases = Json::parse(FileBytes("two.json"))["cases"];
    // With the last axis fastest, the index is 4 × (index of n) + 2 × (index of end_cm) + (index
    // of temperature); n = 0.5 is index 1 and 2.5 is index 1, giving 4 + 2 + 0 = 6.
    const Json& own = cases[2 * 2 * 1 + 2 * 1 + 0];  // n = 0.5, end_cm = 2.5, 20 °C (no temperature law: as at 25 °C)
    EXPECT_EQ(own["values"]["fluid.n"], 0.5);
    EXPECT_EQ(own["values"]["die.land.end_cm"], 2.5);
    EXPECT_EQ(own["entrance_pressure_Pa"], solved["entrance_pressure_Pa"]);
    EXPECT_EQ(own["uniformity"], solved["uniformity"]);
}

// A cap between the pressures of the middle and the longest land: the two
// shorter lands (lower pressure) are within it, the longest is not.
TEST_F(CliCaseFileSweepTest, APressureCapMarksTheCasesWithinIt) {
    const std::string sweep = "sweep '" + kExamples + "/power-law.json' --vary die.land.end_cm=2.3,2.5,2.7";
    ASSERT_EQ(testing::RunCommandLine(sweep + " --json free.json -o free.csv").status, 0);
    const Json free = Json::parse(FileBytes("free.json"))["cases"];
    // The cases come in the order the values are given, 2.3, 2.5 and 2.7, so index 1 is the middle
    // land and index 2 the longest.
    const double middle = free[1]["entrance_pressure_Pa"], longest = free[2]["entrance_pressure_Pa"];
    ASSERT_LT(middle, longest);
    char cap[64];
    std::snprintf(cap, sizeof cap, "%.9g", (middle + longest) / 2 / 1e6);

    const testing::CliRun capped =
        testing::RunCommandLine(sweep + " --max-pressure " + cap + " -o capped.csv --json capped.json");
    ASSERT_EQ(capped.status, 0) << capped.err;
    const std::string csv = FileBytes("capped.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "die.land.end_cm,outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,q_diff_max_pct,sweeps,"
              "within_cap,message");
    // within_cap comes just before the empty message column, so ",1,\n2.5," is the end of the 2.3
    // row followed by the start of the 2.5 row; likewise the 2.5 row ends with 1, and the file
    // ends with the 2.7 row at 0.
    EXPECT_NE(csv.find(",1,\n2.5,"), std::string::npos) << csv;
    EXPECT_NE(csv.find(",1,\n2.7,"), std::string::npos) << csv;
    EXPECT_TRUE(csv.ends_with(",0,\n")) << csv;
    // Standard error reports how many cases fall within the cap: two of the three.
    EXPECT_NE(capped.err.find(" 2 within the pressure cap."), std::string::npos) << capped.err;
    const Json json = Json::parse(FileBytes("capped.json"));
    EXPECT_EQ(json["cases"][0]["within_cap"], true);
    EXPECT_EQ(json["cases"][2]["within_cap"], false);
    EXPECT_NEAR(json["max_entrance_pressure_Pa"].get<double>(), (middle + longest) / 2, 1e-3);
    // Without the cap the bytes have no trace of it.
    EXPECT_EQ(FileBytes("free.csv").find("within_cap"), std::string::npos);
}

TEST_F(CliCaseFileSweepTest, ANameThatIsNoNumberOfTheCaseEndsWithTwo) {
    const testing::CliRun run =
        testing::RunCommandLine("sweep '" + kExamples + "/power-law.json' --vary fluid.eta_inf_Pa_s=1,2 -o s.csv");
    // A name that is not a number of the case is refused with status 2 before any case is solved,
    // and no CSV is left behind; the message names the option as well as the name.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "--vary fluid.eta_inf_Pa_s: is not a number of this case\n");
    EXPECT_FALSE(fs::exists("s.csv"));
}

}  // namespace
}  // namespace fluvane

namespace fluvane {
namespace {

class CliCaseFileOptimiseTest : public ::testing::Test {
protected:
    testing::TempDirectory directory_;
};

// The case's own values are one of the starting points: the best case is at
// least as uniform, lies within the bounds, and does not depend on the threads.
TEST_F(CliCaseFileOptimiseTest, TheBestCaseIsWrittenAsACaseFile) {
    const std::string optimise = "optimise '" + kExamples + "/power-law.json' --vary die.land.end_cm=2.2:2.8";
    // Only the run with one thread writes the report; the two best-case files must still match
    // byte for byte.
    const testing::CliRun one = testing::RunCommandLine(optimise + " -j 1 -o one.json --json report.json");
    const testing::CliRun two = testing::RunCommandLine(optimise + " -j 2 -o two.json");
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_EQ(FileBytes("one.json"), FileBytes("two.json"));
    EXPECT_NE(one.out.find("Written to one.json."), std::string::npos) << one.out;

    const Json best = Json::parse(FileBytes("one.json"));
    const double endLength = best["die"]["land"]["end_cm"].get<double>();
    EXPECT_GE(endLength, 2.2);
    EXPECT_LE(endLength, 2.8);
    // The best case must equal the example with end_cm replaced, so optimising writes no key other
    // than the varied one.
    Json expected = Json::parse(FileBytes(kExamples + "/power-law.json"));
    expected["die"]["land"]["end_cm"] = endLength;
    EXPECT_EQ(best, expected);

    ASSERT_EQ(testing::RunCommandLine("solve one.json --json best-solved.json").status, 0);
    ASSERT_EQ(testing::RunCommandLine("solve '" + kExamples + "/power-law.json' --json own.json").status, 0);
    const double bestUniformity = Json::parse(FileBytes("best-solved.json"))["uniformity"].get<double>();
    // Both files are solved afresh, so the comparison uses the same engine on both; the best case
    // must be at least as uniform as the example's own values.
    EXPECT_GE(bestUniformity, Json::parse(FileBytes("own.json"))["uniformity"].get<double>());
    const Json report = Json::parse(FileBytes("report.json"));
    EXPECT_EQ(report["found"], true);
    EXPECT_EQ(report["best"]["uniformity"].get<double>(), bestUniformity);
    // The report records the path of the best-case file exactly as it was given with -o.
    EXPECT_EQ(report["case_file"], "one.json");
}

// Three refusals: bounds in the wrong order, a single value where LOW:HIGH is needed, and a name
// that is not a number of the case. Each ends with status 2, and none writes best.json.
TEST_F(CliCaseFileOptimiseTest, BoundsThatCannotBeUsedEndWithTwo) {
    const struct {
        const char* vary;
        const char* message;
    } cases[] = {
        {"die.land.end_cm=2.8:2.2", "LOW must be less than HIGH in \"die.land.end_cm=2.8:2.2\"\n"},
        {"die.land.end_cm=2.2", "\"die.land.end_cm=2.2\" is not of the form NAME=LOW:HIGH\n"},
        {"die.land.length_cm=2:3", "--vary die.land.length_cm: is not a number of this case\n"},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = testing::RunCommandLine("optimise '" + kExamples + "/power-law.json' --vary " +
                                                            c.vary + " -o best.json");
        EXPECT_EQ(run.status, 2) << c.vary;
        EXPECT_EQ(run.err, c.message) << c.vary;
        EXPECT_FALSE(fs::exists("best.json")) << c.vary;
    }
}

}  // namespace
}  // namespace fluvane
