// fluvane-cli as a user runs it: a process in a directory of its own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/cli/NamedPipeWriters.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::CountLines;
using testing::FileBytes;
using testing::TempDirectory;
using testing::WriteFileBytes;

using CliResult = testing::CliRun;

// Every file name in these tests is relative, and each test holds its own TempDirectory for its
// whole run.
class CliTest : public ::testing::Test {
protected:
    // The arguments are one string, and an empty string runs with no arguments; the returned
    // CliRun carries the exit status, standard output and standard error.
    CliResult Cli(const std::string& arguments) { return testing::RunCommandLine(arguments); }

    TempDirectory directory;
};

std::string DataFileText(const std::string& flowRateLine = "   Initial flow rate   Qin (cm3/s)  =  33.0") {
    return "Ain = 3.0 cm2\r\ngamma = 0.1\r\nPein = 6.14\r\nLin = 3.0\r\nLend = 2.5\r\nW = 66.0\r\n"
           "H = 0.0254\r\nlambda = 16.0\r\nalpha = 1.3\r\neta0 = 10.0\r\ngamma0 = 1.0\r\nn = 0.5\r\n"
           "rho = 1.2\r\n" + flowRateLine + "\r\n";
}

// With no arguments the default case runs: two summary lines go to standard output and a 74-line
// Result.txt is written.
TEST_F(CliTest, DefaultCaseWritesResultTxtHere) {
    const CliResult r = Cli("");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "   Entrance pressure (MPa)  =  0.175\n   Uniformity (-)           =  0.920\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 74);
}

// The data file holds the default values, so its result must match the no-argument run's
// Result.txt byte for byte.
TEST_F(CliTest, DataFileGivesAllFourteenValuesAndOutputNameIsUsedAsTyped) {
    WriteFileBytes("case.txt", DataFileText());
    const CliResult same = Cli("case.txt -o out1.txt");
    EXPECT_EQ(same.status, 0) << same.err;
    std::string defaults = FileBytes("out1.txt");
    ASSERT_EQ(CountLines(defaults), 74);
    Cli("");
    EXPECT_EQ(defaults, FileBytes("Result.txt"));

    // λ, η0, γ0 and n are fields the window keeps fixed; a data file sets them here.
    std::string newtonian = DataFileText();
    // Seven characters is the length of "n = 0.5". With n = 1.0 some field of the result must
    // print as 1.000 followed by CRLF.
    newtonian.replace(newtonian.find("n = 0.5"), 7, "n = 1.0");
    WriteFileBytes("newtonian.txt", newtonian);
    EXPECT_EQ(Cli("newtonian.txt --output out2.txt").status, 0);
    EXPECT_NE(FileBytes("out2.txt").find("=  1.000\r\n"), std::string::npos);
}

// A unit after a value that is not its input's is told on standard error; the
// value is read in the input's unit, so the run and its file are those of the
// plain number.
TEST_F(CliTest, UnitsAfterValuesAreNoticedAndTheRunIsUnchanged) {
    WriteFileBytes("plain.txt", DataFileText());
    // Worked conversions behind the expected notices: 33.0 L/min is 33000 cm³ per 60 s, or 550
    // cm³/s; 0.0254 mm is 0.00254 cm.
    std::string units = DataFileText("Qin = 33.0 L/min");
    // Ten characters is the length of "H = 0.0254", so the unit is appended after the unchanged
    // number.
    units.replace(units.find("H = 0.0254"), 10, "H = 0.0254 mm");
    WriteFileBytes("units.txt", units);
    const CliResult plain = Cli("plain.txt -o plain-result.txt");
    const CliResult noticed = Cli("units.txt -o units-result.txt");
    EXPECT_EQ(noticed.status, 0);
    EXPECT_EQ(noticed.err,
              "Notice: line 7, Slot gap H: \"0.0254 mm\" is read as 0.0254 cm; 0.0254 mm would be 0.00254 cm.\n"
              "Notice: line 14, Initial flow rate Qin: \"33.0 L/min\" is read as 33.0 cm³/s; 33.0 L/min would be "
              "550 cm³/s.\n");
    // Identical output and result file show that a unit written after a value does not change the
    // run.
    EXPECT_EQ(noticed.out, plain.out);
    EXPECT_EQ(FileBytes("units-result.txt"), FileBytes("plain-result.txt"));
    // The input's own unit gets none.
    EXPECT_EQ(plain.err, "");
}

// One data-file argument that must be refused with exit status 2, named for its test instance.
struct RejectedCase {
    const char* name;
    const char* fileText;  // nullptr: no file at all
    const char* argument;
    const char* expectedError;
};

class CliRejects : public CliTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(CliRejects, DataFilesWithExitTwoAndNoResultFile) {
    // With no file text nothing is written, as in the "missing" and "directory" cases.
    if (GetParam().fileText) WriteFileBytes("given.txt", GetParam().fileText);
    // The folder exists in every case, so the "directory" case can name a directory as its data
    // file.
    std::filesystem::create_directory("folder");
    const CliResult r = Cli(GetParam().argument);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string(GetParam().expectedError) + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(std::filesystem::exists("Result.txt"));
}

// Thirteen lines is one short of the fourteen values. A header such as "[INPUT DATA]" is refused
// too. The message quotes the path as typed, "./" included.
INSTANTIATE_TEST_SUITE_P(Cases, CliRejects, ::testing::Values(
    RejectedCase{"missing", nullptr, "absent.txt", "Data file can not open!"},
    RejectedCase{"directory", nullptr, "folder", "Data file can not open!"},
    RejectedCase{"thirteenLines", "a=1\na=1\na=1\na=1\na=1\na=1\na=1\na=1\na=1\na=1\na=1\na=1\na=1\n",
                 "./given.txt", "\"./given.txt\" is not a correct data file!"},
    RejectedCase{"resultFile", "\r\n[INPUT DATA]\r\n", "given.txt", "\"given.txt\" is not a correct data file!"}),
    [](const ::testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

// A data file that is a pipe (a shell's process substitution gives one): read
// whole when someone writes to it, however slowly; refused at once when nobody does.
TEST_F(CliTest, DataFileFromANamedPipe) {
    WriteFileBytes("case.txt", DataFileText());
    ASSERT_EQ(Cli("case.txt -o expected.txt").status, 0);
    // mkfifo makes a named pipe that only the owner may read and write.
    ASSERT_EQ(mkfifo("pipe.txt", 0600), 0);
    {
        // The writer sends half the bytes, pauses 200 ms, then sends the rest, so the run must
        // keep reading past an empty pipe until end of file.
        testing::TSlowWriter writer("pipe.txt", DataFileText());
        ASSERT_TRUE(writer.Ready());
        const CliResult fed = Cli("pipe.txt");
        EXPECT_EQ(fed.status, 0) << fed.err;
    }
    // Data read through the pipe must give the same result as the same data read from a regular
    // file.
    EXPECT_EQ(FileBytes("Result.txt"), FileBytes("expected.txt"));

    // Removed so the check below tells whether the unfed run wrote a result.
    std::filesystem::remove("Result.txt");
    CliResult unfed;
    {
        // If the run waited in open() for a writer, this writer would release it after five
        // seconds, so the test fails instead of hanging.
        testing::TLateWriter rescue("pipe.txt");
        unfed = Cli("pipe.txt");
    }
    EXPECT_EQ(unfed.status, 2);
    EXPECT_EQ(unfed.err, "Data file can not open!\n");
    EXPECT_FALSE(std::filesystem::exists("Result.txt"));
}

// Statuses checked: 0 for success or help, 1 for a value that is not a number, 2 for bad arguments
// or data files, 3 for no convergence, 4 for a result file that cannot be opened.
TEST_F(CliTest, ExitStatusTellsHowTheRunEnded) {
    WriteFileBytes("letters.txt", DataFileText("Qin = abc"));
    // The first nine characters are "Ain = 3.0", so the entrance area becomes ten times smaller.
    WriteFileBytes("small.txt", DataFileText().replace(0, 9, "Ain = 0.3"));

    const CliResult error = Cli("letters.txt");
    EXPECT_EQ(error.status, 1);
    // The Japanese text says 'abc' is not a floating-point number; the message adds the field and
    // its position.
    EXPECT_EQ(error.err, "'abc' は浮動小数点数ではありません. (not a number: Initial flow rate Qin, field 14)\n");

    const CliResult notConverged = Cli("small.txt");
    EXPECT_EQ(notConverged.status, 3);
    EXPECT_EQ(notConverged.err, "Sorry, this case does not converge.\n");
    // A run that does not converge still writes Result.txt, one line longer than a converged one.
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 75);

    const CliResult notOpened = Cli("-o missing-folder/r.txt");
    EXPECT_EQ(notOpened.status, 4);
    EXPECT_EQ(notOpened.err, "File can not open!\n");

    // Both an unknown option and a second data file are rejected with status 2.
    EXPECT_EQ(Cli("--bogus").status, 2);
    EXPECT_EQ(Cli("a.txt b.txt").status, 2);
    const CliResult help = Cli("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("DATAFILE"), std::string::npos);
    EXPECT_EQ(Cli("--version").out, "fluvane-cli 1.0\n");
}

}  // namespace
}  // namespace fluvane
