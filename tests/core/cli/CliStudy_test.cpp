// fluvane-cli sweep, design and optimise as a user runs them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/cli/CompiledLocale.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::CaseFileText;
using testing::CliRun;
using testing::FileBytes;
using testing::RunCommandLine;
using testing::TempDirectory;
using testing::WriteFileBytes;

// The sweep CSV header is the varied inputs' names, in --vary order, followed by these columns. A
// capped sweep adds within_cap before message (see the cap test), so this tail fits only uncapped
// sweeps.
constexpr const char* kHeaderTail = "outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,q_diff_max_pct,sweeps,message";

// getline leaves no empty last entry for a final newline, so a header plus six rows ending in "\n"
// gives exactly seven lines. A '\r' before the newline would stay in the line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at every comma, with no regard to quoting. getline drops a trailing empty field:
// "10,0.1,converged,174610,0.920,-1,1,27," would give eight fields, not nine. The check below
// restores the empty message column that an uncapped converged row ends with.
std::vector<std::string> Fields(const std::string& row) {
    std::vector<std::string> fields;
    std::istringstream in(row);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    if (!row.empty() && row.back() == ',') fields.push_back("");
    return fields;
}

// What the designed or best case's run prints, as the subcommand says it will.
std::string PromisedLines(const std::string& out, const std::string& fileName) {
    // The designed or best case's expected output is whatever follows this marker to the end of
    // standard output.
    const std::string marker = "Written to " + fileName + "; fluvane-cli " + fileName + " prints:\n";
    const std::size_t at = out.find(marker);
    // When the marker is missing, the returned text cannot equal an empty output, so a check run
    // that prints nothing still fails the comparison.
    return at == std::string::npos ? "(no promise)" : out.substr(at + marker.size());
}

// Each test gets its own TempDirectory. SetUp writes the data files the tests share. Replaced
// values are indexed in the order the rejection message lists the inputs: 3 is Lin, 11 is n, 13 is
// Qin.
class CliStudy : public ::testing::Test {
protected:
    void SetUp() override {
        // The rejection tests compare case.txt with CaseFileText() afterwards, to show no refused
        // run touched it.
        WriteFileBytes("case.txt", CaseFileText());
        // So short an entrance land leaves no room for the land drop the rule needs.
        WriteFileBytes("short.txt", CaseFileText({{3, "0.1"}}));
        ::mkfifo("pipe", 0600);
        // Designs whose check solves both end in an arithmetic error.
        WriteFileBytes("n001.txt", CaseFileText({{11, "0.01"}}));
        // n = 100, against n = 0.01 in the file above.
        WriteFileBytes("n100.txt", CaseFileText({{11, "100"}}));
        // Qin = 0: a design with no inflow.
        WriteFileBytes("noflow.txt", CaseFileText({{13, "0"}}));
    }
    // The fixture's working folder. CompiledLocale places its locale files under this path.
    TempDirectory directory;
};

TEST_F(CliStudy, SweepWritesOneRowPerCaseInGridOrderWhateverTheThreads) {
    // The first --vary varies slowest. gamma=0.1:0.3:3 is LOW:HIGH:COUNT, giving 0.1, 0.2 and 0.3,
    // so the grid is 2 × 3 = 6 cases.
    const CliRun serial = RunCommandLine("sweep case.txt --vary Qin=10,20 --vary gamma=0.1:0.3:3 -j 1");
    ASSERT_EQ(serial.status, 0) << serial.err;
    const std::vector<std::string> lines = Lines(serial.out);
    // One header line plus six rows.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], std::string("Qin,gamma,") + kHeaderTail);
    const char* expected[6][2] = {{"10", "0.1"}, {"10", "0.2"}, {"10", "0.3"}, {"20", "0.1"}, {"20", "0.2"}, {"20", "0.3"}};
    for (int row = 0; row < 6; ++row) {
        const std::vector<std::string> fields = Fields(lines[row + 1]);
        // Two varied columns plus the seven of kHeaderTail.
        ASSERT_EQ(fields.size(), 9u) << lines[row + 1];
        EXPECT_EQ(fields[0], expected[row][0]);
        EXPECT_EQ(fields[1], expected[row][1]);
        EXPECT_EQ(fields[2], "converged");
        EXPECT_EQ(fields[8], "");
    }
    // The case summary goes to standard error, so it never mixes with the CSV on standard output.
    EXPECT_NE(serial.err.find("6 cases: 6 converged, 0 did not converge, 0 ended in an error."), std::string::npos)
        << serial.err;

    // Two threads must give byte-identical rows in grid order. With -o the CSV goes to the file
    // and standard output stays empty.
    EXPECT_EQ(RunCommandLine("sweep case.txt --vary Qin=10,20 --vary gamma=0.1:0.3:3 -j 2").out, serial.out);
    EXPECT_EQ(RunCommandLine("sweep case.txt --vary Qin=10,20 --vary gamma=0.1:0.3:3 -j 2 -o table.csv").out, "");
    EXPECT_EQ(FileBytes("table.csv"), serial.out);
}

// The default case's figures are known from its result file: 0.175 MPa, 0.920.
TEST_F(CliStudy, SweepRowsCarryTheFiguresOrTheError) {
    // There is no data file, so the default case is varied. The grid order is (W, Ain) = (0,3),
    // (0,0.3), (66,3), (66,0.3).
    const CliRun run = RunCommandLine("sweep --vary W=0,66 --vary Ain=3,0.3");
    // Errors and non-convergence are reported per row; the exit status stays 0.
    ASSERT_EQ(run.status, 0) << "a case's outcome never fails the sweep";
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    // An error row leaves all six figure columns empty and carries the error text in message.
    EXPECT_EQ(lines[1], "0,3,error,,,,,,不正な浮動小数点数演算命令");
    EXPECT_EQ(lines[2], "0,0.3,error,,,,,,不正な浮動小数点数演算命令");
    const std::vector<std::string> converged = Fields(lines[3]);
    EXPECT_EQ(converged[2], "converged");
    // The pressure column is in Pa: 174610… Pa is the 0.175 MPa the default case prints.
    EXPECT_EQ(converged[3].substr(0, 5), "17461");
    EXPECT_EQ(converged[4].substr(0, 5), "0.920");
    EXPECT_EQ(Fields(lines[4])[2], "not_converged");
    // Field 7 is sweeps. This not_converged row reports 40.
    EXPECT_EQ(Fields(lines[4])[7], "40");
}

TEST_F(CliStudy, SweepJsonHoldsTheSameNumbersAsTheCsv) {
    // Two values of n times two of W gives four cases. The W = 0 pair ends in errors, as in the
    // previous test.
    const CliRun run = RunCommandLine("sweep case.txt --vary n=0.4,1 --vary W=0,66 -o table.csv --json table.json");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(FileBytes("table.json"));
    EXPECT_EQ(json["program"], "fluvane-cli");
    EXPECT_EQ(json["command"], "sweep");
    // All fourteen inputs are recorded, not just the varied ones.
    EXPECT_EQ(json["inputs"].size(), 14u);
    EXPECT_EQ(json["inputs"]["Pein"], 6.14);
    EXPECT_EQ(json["varied"], nlohmann::json::parse(R"(["n", "W"])"));
    const std::vector<std::string> rows = Lines(FileBytes("table.csv"));
    ASSERT_EQ(json["cases"].size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        const nlohmann::json& c = json["cases"][k];
        const std::vector<std::string> fields = Fields(rows[k + 1]);
        // The test requires exact equality, so every CSV figure must parse back to the very double
        // the JSON holds.
        EXPECT_EQ(c["values"]["n"].get<double>(), std::stod(fields[0]));
        EXPECT_EQ(c["values"]["W"].get<double>(), std::stod(fields[1]));
        EXPECT_EQ(c["outcome"], fields[2]);
        if (fields[2] == "error") {
            // Error cases carry null figures and a message. Converged and not_converged ones carry
            // figures and a null message.
            EXPECT_TRUE(c["uniformity"].is_null());
            EXPECT_TRUE(c["sweeps"].is_null());
            EXPECT_EQ(c["message"], fields[8]);
            continue;
        }
        EXPECT_TRUE(c["message"].is_null());
        EXPECT_EQ(c["entrance_pressure_Pa"].get<double>(), std::stod(fields[3]));
        EXPECT_EQ(c["uniformity"].get<double>(), std::stod(fields[4]));
        EXPECT_EQ(c["q_diff_min_pct"].get<double>(), std::stod(fields[5]));
        EXPECT_EQ(c["q_diff_max_pct"].get<double>(), std::stod(fields[6]));
        EXPECT_EQ(c["sweeps"].get<int>(), std::stoi(fields[7]));
    }
    EXPECT_EQ(json["summary"]["error"], 2);
}

// errorPart must appear in standard error. In the table, status 1 is an output that cannot be
// written, 2 a refused command line, and 3 no design or no feasible case.
struct RejectedStudy {
    const char* name;
    const char* arguments;
    int status;
    const char* errorPart;
};

class CliStudyRejects : public CliStudy, public ::testing::WithParamInterface<RejectedStudy> {};

// Besides the status and message, nothing may appear: no default design.txt or best.txt, no X, no
// standard output, and case.txt unchanged.
TEST_P(CliStudyRejects, WithItsStatusAndMessageAndNoOutput) {
    const CliRun run = RunCommandLine(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_NE(run.err.find(GetParam().errorPart), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists("design.txt"));
    EXPECT_FALSE(std::filesystem::exists("best.txt"));
    EXPECT_FALSE(std::filesystem::exists("X"));
    EXPECT_EQ(FileBytes("case.txt"), CaseFileText());
}

// Unwritable outputs are refused before any design or search runs. Same-file checks go by the file
// itself, so "X" and "./X", or "/dev/stdout" and "-", count as one.
INSTANTIATE_TEST_SUITE_P(Cases, CliStudyRejects, ::testing::Values(
    RejectedStudy{"unknownName", "sweep case.txt --vary gama=0.1:0.2:3", 2,
                  "unknown input \"gama\" in \"gama=0.1:0.2:3\"; the inputs are: Ain gamma Pein Lin Lend W H lambda "
                  "alpha eta0 gamma0 n rho Qin\n"},
    RejectedStudy{"count", "sweep case.txt --vary gamma=0.1:0.2:0", 2, "COUNT \"0\""},
    RejectedStudy{"decimalComma", "sweep case.txt --vary gamma=0,1:0,2:3", 2, "is not a number"},
    RejectedStudy{"twice", "sweep case.txt --vary n=0.5 --vary n=1", 2, "given more than once"},
    RejectedStudy{"noVary", "sweep case.txt", 2, "--vary is required"},
    RejectedStudy{"missingDataFile", "sweep absent.txt --vary n=0.5", 2, "Data file can not open!\n"},
    RejectedStudy{"unwritableCsv", "sweep case.txt --vary n=0.5 -o no-folder/t.csv", 1,
                  "Cannot write \"no-folder/t.csv\": No such file or directory.\n"},
    RejectedStudy{"unwritableJsonBeforeTheDesign", "design case.txt --json no-folder/d.json", 1,
                  "Cannot write \"no-folder/d.json\": No such file or directory.\n"},
    RejectedStudy{"unwritableBestFileBeforeTheSearch", "optimise case.txt --vary gamma=0.05:0.6 -o .", 1,
                  "Cannot write \".\": Is a directory.\n"},
    RejectedStudy{"csvIntoAPipeNobodyReads", "sweep case.txt --vary n=0.5 -o pipe", 1,
                  "Cannot write \"pipe\": it is a named pipe that nobody reads from.\n"},
    RejectedStudy{"noJobs", "sweep case.txt --vary n=0.5 -j 0", 2, "-j must be at least 1\n"},
    RejectedStudy{"negativeJobs", "optimise case.txt --vary gamma=0.05:0.6 --jobs=-2", 2, "-j must be at least 1\n"},
    RejectedStudy{"capBeyondANumber", "optimise case.txt --vary gamma=0.05:0.6 --max-pressure 1e303", 2,
                  "--max-pressure \"1e303\" is too large: the cap must be a positive number below 1e300 MPa\n"},
    RejectedStudy{"sweepCsvAndJsonInOneFile", "sweep case.txt --vary n=0.5 -o X --json X", 2,
                  "-o and --json name the same file \"X\"; each output needs a file of its own.\n"},
    RejectedStudy{"sweepCsvAndJsonInOneFileOtherwiseNamed", "sweep case.txt --vary n=0.5 -o X --json ./X", 2,
                  "-o and --json name the same file \"./X\"; each output needs a file of its own.\n"},
    RejectedStudy{"sweepCsvAndJsonOnStandardOutput", "sweep case.txt --vary n=0.5 -o /dev/stdout --json -", 2,
                  "-o and --json cannot both write to standard output.\n"},
    RejectedStudy{"designFileAndJsonInOneFile", "design case.txt -o X --json ./X", 2,
                  "-o and --json name the same file \"./X\"; each output needs a file of its own.\n"},
    RejectedStudy{"bestFileAndJsonInOneFile", "optimise case.txt --vary gamma=0.05:0.6 -o X --json ./X", 2,
                  "-o and --json name the same file \"./X\"; each output needs a file of its own.\n"},
    RejectedStudy{"emptyBox", "optimise case.txt --vary gamma=0.6:0.05", 2, "LOW must be less than HIGH"},
    RejectedStudy{"badCap", "optimise case.txt --vary gamma=0.05:0.6 --max-pressure 0,2", 2, "is not a number"},
    RejectedStudy{"csvOverTheDataFile", "sweep case.txt --vary n=0.5 -o ./case.txt", 2, "is the data file"},
    RejectedStudy{"designOverTheDataFile", "design case.txt -o case.txt", 2, "the data file is never overwritten"},
    RejectedStudy{"jsonOverTheDataFile", "optimise case.txt --vary gamma=0.05:0.6 --json case.txt", 2,
                  "is the data file"},
    RejectedStudy{"sweepCapZero", "sweep case.txt --vary n=0.5 --max-pressure 0", 2, "--max-pressure must be positive"},
    RejectedStudy{"noDesign", "design short.txt", 3, "No uniform-flow design: the land would have to drop by"},
    RejectedStudy{"designOfTinyN", "design n001.txt", 3,
                  "No usable uniform-flow design: the designed case ends in an arithmetic error with the full model. "
                  "Without inertia: 不正な浮動小数点数演算命令 (invalid floating-point operation). With the case's "
                  "inertia: 不正な浮動小数点数演算命令 (invalid floating-point operation).\n"},
    RejectedStudy{"designOfHugeN", "design n100.txt", 3, "Without inertia: 浮動小数点数のオーバーフロー (floating-point overflow)."},
    RejectedStudy{"designWithoutFlow", "design noflow.txt --json d.json", 3,
                  "Without inertia: 0 による浮動小数点数除算 (floating-point division by zero)."},
    RejectedStudy{"infeasible", "optimise case.txt --vary gamma=0.05:0.6 --vary Lend=2.3:3 --max-pressure 0.001", 3,
                  "No feasible case in"}),
    [](const ::testing::TestParamInfo<RejectedStudy>& info) { return std::string(info.param.name); });

// One run of the program and a text expected somewhere in its output.
struct FigureText {
    const char* name;
    const char* arguments;
    const char* expected;  // a part of standard output, or of standard error
};

class CliStudyFigures : public CliStudy, public ::testing::WithParamInterface<FigureText> {};

// Figures too large or too small for six decimals keep six significant digits
// and their unit; ordinary ones keep their six decimals.
TEST_P(CliStudyFigures, KeepTheirDigitsAndUnit) {
    // n = 5 (index 11), giving the extreme figures below. SetUp does not write this file, so the
    // test does.
    WriteFileBytes("steep.txt", CaseFileText({{11, "5"}}));
    const CliRun run = RunCommandLine(GetParam().arguments);
    // Both streams are searched: design figures go to standard output, while an infeasible search
    // reports its cap on standard error.
    EXPECT_NE((run.out + run.err).find(GetParam().expected), std::string::npos) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, CliStudyFigures, ::testing::Values(
    FigureText{"hugePressure", "design steep.txt", "converged, uniformity 0.999997, entrance pressure 1.08917e+15 MPa"},
    FigureText{"tinyLandDrop", "design steep.txt", "(the land drops 2.25641e-10 cm from Lin = 3 cm)"},
    FigureText{"tinyCap", "optimise case.txt --vary gamma=0.05:0.6 --max-pressure 1e-300",
               "needs an entrance pressure above 1e-300 MPa."},
    FigureText{"ordinaryCap", "optimise case.txt --vary gamma=0.05:0.6 --vary Lend=2.3:3 --max-pressure 0.001",
               "needs an entrance pressure above 0.001000 MPa."},
    FigureText{"ordinaryPressure", "design", "entrance pressure 0.186088 MPa (27 sweeps)"}),
    [](const ::testing::TestParamInfo<FigureText>& info) { return std::string(info.param.name); });

// Without -o, the JSON on standard output replaces the CSV there, whatever
// name standard output is given.
TEST_F(CliStudy, SweepJsonOnStandardOutputTakesThePlaceOfTheCsv) {
    // A reference JSON written beside a CSV file, to compare against what reaches standard output.
    ASSERT_EQ(RunCommandLine("sweep case.txt --vary n=0.4,0.5 -o t.csv --json t.json").status, 0);
    // "-" and "/dev/stdout" must both yield only the JSON bytes, with no CSV before them.
    for (const char* json : {"-", "/dev/stdout"}) {
        const CliRun run = RunCommandLine(std::string("sweep case.txt --vary n=0.4,0.5 --json ") + json);
        EXPECT_EQ(run.status, 0) << json << run.err;
        EXPECT_EQ(run.out, FileBytes("t.json")) << json;
    }
}

// The JSON is written case by case; its bytes are those of the whole document.
TEST_F(CliStudy, SweepJsonIsTheWholeDocumentIndentedByTwo) {
    // One grid includes error cases and one is a single case, covering both shapes of the cases
    // array.
    for (const char* arguments : {"sweep case.txt --vary n=0.4,1 --vary W=0,66 -o t.csv --json t.json",
                                  "sweep case.txt --vary n=0.5 -o t.csv --json t.json"}) {
        ASSERT_EQ(RunCommandLine(arguments).status, 0) << arguments;
        const std::string bytes = FileBytes("t.json");
        // ordered_json keeps the key order, so re-dumping with indent 2 and a trailing newline
        // must reproduce the written bytes exactly.
        EXPECT_EQ(nlohmann::ordered_json::parse(bytes).dump(2) + "\n", bytes) << arguments;
    }
}

// With a cap, a sweep marks each case within it (converged at or below the
// cap) in the CSV and the JSON, and counts them; the swept values are those a
// user would type.
TEST_F(CliStudy, SweepMarksTheCasesWithinThePressureCap) {
    // 81 values from 2.3 to 2.7 step by 0.005. The cap 0.177 MPa is recorded as 177000 Pa.
    const CliRun run = RunCommandLine("sweep case.txt --vary Lend=2.3:2.7:81 --max-pressure 0.177 -o cap.csv --json cap.json");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = Lines(FileBytes("cap.csv"));
    ASSERT_EQ(rows.size(), 82u);
    EXPECT_EQ(rows[0], "Lend,outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,q_diff_max_pct,sweeps,within_cap,message");
    // rows[k] holds case k-1: rows[2] is 2.3 + 0.005 = 2.305 and rows[64] is 2.3 + 63 × 0.005 =
    // 2.615, printed as typed rather than with binary rounding digits.
    EXPECT_EQ(rows[2].substr(0, 6), "2.305,");
    EXPECT_EQ(rows[64].substr(0, 6), "2.615,");
    const nlohmann::json json = nlohmann::json::parse(FileBytes("cap.json"));
    EXPECT_EQ(json["max_entrance_pressure_Pa"], 177000.0);
    int within = 0, beyond = 0;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const std::vector<std::string> fields = Fields(rows[k]);
        ASSERT_EQ(fields.size(), 9u) << rows[k];
        // within_cap is 1 exactly when the case converged and its pressure is at most 177000 Pa.
        // Error and not_converged rows are 0.
        const bool expected = fields[1] == "converged" && std::stod(fields[2]) <= 177000;
        EXPECT_EQ(fields[7], expected ? "1" : "0") << rows[k];
        EXPECT_EQ(json["cases"][k - 1]["within_cap"], expected);
        (expected ? within : beyond) += 1;
    }
    // The pressure rises with the end land: the cap divides the range.
    EXPECT_GT(within, 0);
    EXPECT_GT(beyond, 0);
    // The count in the standard error summary must match the rows marked 1.
    EXPECT_NE(run.err.find(" " + std::to_string(within) + " within the pressure cap."), std::string::npos) << run.err;
}

TEST_F(CliStudy, DataFileNamedLikeASubcommandIsReachedWithItsPath) {
    // A bare "sweep" would be taken as the subcommand. The leading "./" makes it a data file, and
    // the default case's two summary lines follow.
    WriteFileBytes("sweep", CaseFileText());
    const CliRun run = RunCommandLine("./sweep");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "   Entrance pressure (MPa)  =  0.175\n   Uniformity (-)           =  0.920\n");
}

TEST_F(CliStudy, DesignFileReproducesThePrintedFigures) {
    // Without -o, the designed case is written to design.txt, which the later run reads.
    const CliRun design = RunCommandLine("design case.txt");
    ASSERT_EQ(design.status, 0) << design.err;
    EXPECT_NE(design.out.find("Uniform-flow design for n = 0.5, inertia neglected:\n   gamma = 0.427"), std::string::npos)
        << design.out;
    EXPECT_NE(design.out.find("Without inertia (alpha = 0): converged, uniformity 0.9998"), std::string::npos);
    // The check run writes its own result file to check.txt. Its standard output must equal the
    // lines the design promised, byte for byte.
    EXPECT_EQ(RunCommandLine("design.txt -o check.txt").out, PromisedLines(design.out, "design.txt"));
}

TEST_F(CliStudy, DesignJsonOnStandardOutputAndTheTextOnStandardError) {
    // With the JSON on standard output, the text report moves to standard error, where "Written to
    // mine.txt" is looked for.
    const CliRun run = RunCommandLine("design case.txt --json - -o mine.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["command"], "design");
    EXPECT_EQ(json["data_file"], "mine.txt");
    EXPECT_EQ(json["with_inertia"]["outcome"], "converged");
    EXPECT_EQ(json["without_inertia"]["values"]["alpha"], 0.0);
    EXPECT_NE(run.err.find("Written to mine.txt"), std::string::npos);
    const std::string file = FileBytes("mine.txt");
    const std::string gammaLine = "   Cavity taper factor   gamma (-)              =  ";
    const std::size_t at = file.find(gammaLine);
    ASSERT_NE(at, std::string::npos) << file;
    // The taper written to mine.txt must read back as the very double the JSON reports.
    EXPECT_EQ(std::stod(file.substr(at + gammaLine.size())), json["design"]["gamma"].get<double>());
}

TEST_F(CliStudy, BestFileReproducesThePrintedFigures) {
    // The best case goes to best.txt by default. The JSON adds whether one was found and the
    // number of solves.
    const CliRun best = RunCommandLine("optimise case.txt --vary gamma=0.05:0.6 --vary Lend=2.3:3 --json best.json");
    ASSERT_EQ(best.status, 0) << best.err;
    EXPECT_NE(best.out.find("Best of "), std::string::npos) << best.out;
    EXPECT_EQ(RunCommandLine("best.txt -o check.txt").out, PromisedLines(best.out, "best.txt"));
    const nlohmann::json json = nlohmann::json::parse(FileBytes("best.json"));
    EXPECT_EQ(json["found"], true);
    EXPECT_GE(json["best"]["uniformity"].get<double>(), 0.9998);
    // The search over two inputs must finish within 400 solves.
    EXPECT_LE(json["solves"].get<int>(), 400);
}

// Bounds centred on the file's value, with the rule's taper outside them, leave
// the optimiser one place to start from.
TEST_F(CliStudy, OneStartingPointIsCountedInTheSingular) {
    // The singular "point" is checked, not "points".
    const CliRun best = RunCommandLine("optimise case.txt --vary gamma=0.05:0.15");
    ASSERT_EQ(best.status, 0) << best.err;
    EXPECT_NE(best.out.find(" solves from 1 starting point:\n"), std::string::npos) << best.out;
}

// The rule's taper (0.427) lies above these bounds: the best case stops at
// the upper one, and the answer says so; a cap no case meets names the
// lowest entrance pressure reached.
TEST_F(CliStudy, TheAnswerSaysWhenTheBestCaseLiesOnABoundOrNothingMeetsTheCap) {
    // The same bounds as above put the best taper at 0.15.
    const CliRun onBound = RunCommandLine("optimise case.txt --vary gamma=0.05:0.15");
    ASSERT_EQ(onBound.status, 0) << onBound.err;
    EXPECT_NE(onBound.out.find(" lies on its upper bound 0.15: a more uniform case may lie beyond it.\n"),
              std::string::npos)
        << onBound.out;
    const CliRun infeasible =
        RunCommandLine("optimise case.txt --vary gamma=0.05:0.6 --vary Lend=2.3:3 --max-pressure 0.001");
    // Status 3: no case converges under 0.001 MPa. The message names the lowest pressure reached
    // and the cap.
    EXPECT_EQ(infeasible.status, 3);
    EXPECT_NE(infeasible.err.find("The lowest entrance pressure reached was 0."), std::string::npos) << infeasible.err;
    EXPECT_NE(infeasible.err.find(" (the cap is 0.001 MPa).\n"), std::string::npos) << infeasible.err;
}

// The window's uniform-flow design shows these figures for the same case, to
// six significant digits (tst_optimise_dialogs, theWindowGivesTheFiguresTheCommandLinePrints).
TEST_F(CliStudy, DesignOfTheProgramsOwnCasePrintsTheFiguresTheWindowShows) {
    // The program's default case, with no data file. -o keeps the design file out of design.txt.
    const CliRun design = RunCommandLine("design -o mine.txt");
    ASSERT_EQ(design.status, 0) << design.err;
    EXPECT_NE(design.out.find("Without inertia (alpha = 0): converged, uniformity 0.999880, entrance pressure "
                              "0.186088 MPa (27 sweeps)\n"
                              "With alpha = 1.3 and rho = 1.2: converged, uniformity 0.999836, entrance pressure "
                              "0.186071 MPa (27 sweeps)\n"),
              std::string::npos)
        << design.out;
}

// A data file is read with the locale's decimal separator; the written files
// use it too, so they give back the same doubles under a decimal comma.
TEST_F(CliStudy, DesignFileReproducesItsFiguresUnderADecimalComma) {
    // A de_DE locale is compiled into the test folder. The test is skipped where localedef cannot
    // build it.
    const std::filesystem::path locales = directory.path() / "locales";
    std::filesystem::create_directory(locales);
    if (!testing::CompileUtf8Locale(locales, "de_DE")) GTEST_SKIP() << "localedef could not build de_DE";
    // glibc's newlocale keeps the search path LOCPATH makes; not a leak of the program.
    const std::string environment = "LOCPATH='" + locales.string() + "' LC_ALL=de_DE.UTF-8 ASAN_OPTIONS=detect_leaks=0";
    // All fourteen inputs in the CaseFileText layout, with "name = value" and CRLF, but with
    // decimal commas.
    WriteFileBytes("comma.txt", "Ain = 3,0\r\ngamma = 0,1\r\nPein = 6,14\r\nLin = 3,0\r\nLend = 2,5\r\nW = 66,0\r\n"
                                "H = 0,0254\r\nlambda = 16,0\r\nalpha = 1,3\r\neta0 = 10,0\r\ngamma0 = 1,0\r\n"
                                "n = 0,35\r\nrho = 1,2\r\nQin = 33,0\r\n");
    const CliRun design = RunCommandLine("design comma.txt", environment);
    ASSERT_EQ(design.status, 0) << design.err;
    // The written design file uses the locale's comma too.
    EXPECT_NE(FileBytes("design.txt").find("   Slot gap   H (cm)                            =  0,0254\r\n"),
              std::string::npos);
    const CliRun plain = RunCommandLine("design.txt -o check.txt", environment);
    EXPECT_EQ(plain.out, PromisedLines(design.out, "design.txt"));
    // A "0," in the check run's output shows the figures print with a comma.
    EXPECT_NE(plain.out.find("0,"), std::string::npos) << plain.out;
    // The default case, too, is read with the locale's separator.
    const CliRun defaults = RunCommandLine("sweep --vary n=0.5", environment);
    EXPECT_EQ(defaults.status, 0) << defaults.err;
    EXPECT_NE(defaults.out.find(",converged,"), std::string::npos) << defaults.out;
}

}  // namespace
}  // namespace fluvane
