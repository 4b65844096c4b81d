// fluvane-cli and its console: messages that cannot be delivered, standard
// output that cannot be written, limits of the system, the bytes of a message,
// the user's decimal separator, and the notices about impossible inputs.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/cli/CompiledLocale.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::CaseFileText;
using testing::CliProcess;
using testing::CountLines;
using testing::FileBytes;
using testing::RunCli;
using testing::TempDirectory;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

class CliConsole : public ::testing::Test {
protected:
    TempDirectory directory_;
};

// A case that gives up: a cavity this small recovers too much pressure.
const std::string kGivesUp = CaseFileText({{0, "0.3"}});

void StderrToAPipeWithoutReader() {
    int ends[2];
    if (pipe(ends) != 0) _exit(126);
    close(ends[0]);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
}

// A message that nobody reads is lost; the run still writes its whole file and
// ends with its own status, instead of being killed by SIGPIPE.
TEST_F(CliConsole, AMessageNobodyReadsDoesNotEndTheRun) {
    WriteFileBytes("case.txt", kGivesUp);
    const CliProcess r = RunCli({"case.txt"}, StderrToAPipeWithoutReader);
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 75);
}

void LimitFileSize(rlim_t bytes) {
    rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// Past the file size limit a write fails; that is the I/O error of the run, not
// a SIGXFSZ that kills the program, and no temporary file is left.
TEST_F(CliConsole, TheFileSizeLimitIsAnInOutError) {
    const CliProcess r = RunCli({}, [] { LimitFileSize(2000); });
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "I/O エラー (27) (I/O error 27)\n");
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(".")) entries += entry.path().filename() == "Result.txt";
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 16);
}

struct UnwritableStdoutCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* caseText;  // nullptr: the default case
    int status;
};

class UnwritableStandardOutput : public CliConsole, public ::testing::WithParamInterface<UnwritableStdoutCase> {};

void StdoutToDevFull() {
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDOUT_FILENO);
    close(full);
}

// Standard output appends to a file already past the size limit, which leaves
// room for the message on standard error.
void StdoutToAFilePastTheLimit() {
    const int file = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    const std::string earlier(100, '.');
    if (write(file, earlier.data(), earlier.size()) != 100) _exit(126);
    dup2(file, STDOUT_FILENO);
    close(file);
    LimitFileSize(80);
}

// Output that never arrives is a failure the user must hear of: a message on
// standard error and status 1, unless the run already ended with another
// non-zero status.
TEST_P(UnwritableStandardOutput, IsReportedWithANonZeroStatus) {
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    if (GetParam().caseText) WriteFileBytes("case.txt", GetParam().caseText);
    const CliProcess r = RunCli(GetParam().arguments, StdoutToDevFull);
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_NE(r.err.find("Standard output could not be written: "), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableStandardOutput, ::testing::Values(
    UnwritableStdoutCase{"converged", {}, nullptr, 1},
    UnwritableStdoutCase{"notConverged", {"case.txt"}, kGivesUp.c_str(), 3},
    UnwritableStdoutCase{"version", {"--version"}, nullptr, 1},
    UnwritableStdoutCase{"help", {"--help"}, nullptr, 1}),
    [](const ::testing::TestParamInfo<UnwritableStdoutCase>& info) { return std::string(info.param.name); });

TEST_F(CliConsole, StandardOutputPastTheFileSizeLimitIsReported) {
    const CliProcess r = RunCli({"-o", "/dev/null"}, StdoutToAFilePastTheLimit);
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Standard output could not be written: "), std::string::npos) << r.err;
}

// Memory that cannot be had ends the program with a message that says so, not
// with an abort.
TEST_F(CliConsole, OutOfMemoryEndsWithAClearMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot start within a small address space";
#endif
    WriteFileBytes("big.txt", "Ain = 3.0 " + std::string(15 << 20, 'x') + "\n" + CaseFileText().substr(14));
    const CliProcess r = RunCli({"big.txt"}, [] {
        rlimit limit{24 << 20, 24 << 20};
        setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.substr(0, 15), "Out of memory: ") << r.err;
}

struct ControlByteCase {
    const char* name;
    std::string value;
    std::string shown;
};

class ControlBytesInMessages : public CliConsole, public ::testing::WithParamInterface<ControlByteCase> {};

// Bytes that would steer the terminal are shown escaped; every other byte,
// Japanese text included, is shown as it is.
TEST_P(ControlBytesInMessages, AreShownEscaped) {
    WriteFileBytes("case.txt", CaseFileText({{2, GetParam().value}}));
    const CliProcess r = RunCli({"case.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'" + GetParam().shown +
                         "' は浮動小数点数ではありません. (not a number: Entrance cavity perimeter Pein, field 3)\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlBytesInMessages, ::testing::Values(
    ControlByteCase{"escape", "6\x1B]0;title\x07", "6\\x1B]0;title\\x07"},
    ControlByteCase{"clearScreen", "\x1B[2J", "\\x1B[2J"},
    ControlByteCase{"tabAndDelete", "\t6\x7F", "\\x096\\x7F"},
    ControlByteCase{"nul", std::string("6\0x", 3), "6\\x00x"},
    ControlByteCase{"verticalTab", "6\x0B" "6", "6\\x0B6"},
    ControlByteCase{"other bytes", "6\xC2\xA0\x83\xC1~", "6\xC2\xA0\x83\xC1~"}),
    [](const ::testing::TestParamInfo<ControlByteCase>& info) {
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST_F(CliConsole, ControlBytesInAFileNameAreShownEscaped) {
    const std::string name = "bad\x1B[31m.txt";
    WriteFileBytes(name, "no equals sign\n");
    const CliProcess r = RunCli({name});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "\"bad\\x1B[31m.txt\" is not a correct data file!\n");
}

// The default case is written with the user's decimal separator, so it runs
// under a decimal-comma locale as well.
TEST_F(CliConsole, TheDefaultCaseRunsUnderADecimalCommaLocale) {
    const fs::path locales = fs::absolute("locales");
    fs::create_directory(locales);
    if (!testing::CompileUtf8Locale(locales, "de_DE")) GTEST_SKIP() << "localedef could not build de_DE";
    const CliProcess r = RunCli({}, [&] {
        setenv("LOCPATH", locales.c_str(), 1);
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        // glibc's newlocale does not free the search path it builds from LOCPATH;
        // a sanitizer build of the program would report that as its own leak.
        const char* options = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
    });
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "   Entrance pressure (MPa)  =  0,175\n   Uniformity (-)           =  0,920\n");
    EXPECT_NE(FileBytes("Result.txt").find("=  0,0254\r\n"), std::string::npos);
}

// Each impossible input is told on one line of standard error; the run and its
// file are those of any other run.
TEST_F(CliConsole, ImpossibleInputsAreToldOnStandardError) {
    WriteFileBytes("case.txt", CaseFileText({{6, "-0.0254"}, {12, "-1.2"}}));
    const CliProcess r = RunCli({"case.txt"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err,
              "Notice: Slot gap H = -0.0254 cm is negative; a slot gap must be positive.\n"
              "Notice: Density ρ = -1.2 g/cm³ is negative; a density must be positive.\n");
    EXPECT_EQ(CountLines(FileBytes("Result.txt")), 74);
}

}  // namespace
}  // namespace fluvane
