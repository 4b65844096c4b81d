// A study's output files as a user on a shared machine meets them: a study
// stopped by a signal, two studies writing the same files at once, and a
// study asked for more threads than the system will start.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

namespace fs = std::filesystem;
using testing::CaseFileText;
using testing::FileBytes;
using testing::StartCli;
using testing::WriteFileBytes;

// The temporary files an unfinished output keeps beside its file: ".keep.csv.XXXXXX".
bool TemporaryFilesExist() {
    for (const auto& entry : fs::directory_iterator(".")) {
        if (entry.path().filename().string().rfind(".keep", 0) == 0) return true;
    }
    return false;
}

// The folder's entries but the child's standard output and error.
std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (name != "out.txt" && name != "err.txt") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct InterruptedStudy {
    const char* name;
    std::vector<std::string> arguments;
    int signal;
    int status;
    const char* message;
};

class CliInterruptedStudy : public ::testing::TestWithParam<InterruptedStudy> {
protected:
    testing::TempDirectory directory_;
};

// Once the study has made its outputs ready (their temporary files exist),
// the signal comes: the study stops, the files keep what they held and no
// temporary file stays.
TEST_P(CliInterruptedStudy, StopsAndLeavesTheEarlierFiles) {
    WriteFileBytes("case.txt", CaseFileText());
    ASSERT_EQ(testing::RunCli({"case", "case.txt", "-o", "case.json"}).status, 0);
    // Finer numerics make each general solve slower, so that the searches last
    // well beyond the moment the signal comes, however busy the machine.
    std::string caseJson = FileBytes("case.json");
    for (const auto& [coarse, fine] : {std::pair{"\"stations\": 51", "\"stations\": 5001"},
                                       std::pair{"\"relative_tolerance\": 1e-08", "\"relative_tolerance\": 1e-11"}}) {
        const std::size_t at = caseJson.find(coarse);
        ASSERT_NE(at, std::string::npos) << coarse;
        caseJson.replace(at, std::string(coarse).size(), fine);
    }
    WriteFileBytes("case.json", caseJson);
    WriteFileBytes("keep.csv", "earlier table\n");
    WriteFileBytes("keep.json", "earlier report\n");
    WriteFileBytes("keep.txt", "earlier case\n");
    const std::vector<std::string> before = Entries();

    const pid_t pid = StartCli(GetParam().arguments);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!TemporaryFilesExist() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(pid, GetParam().signal);
    int raw = 0;
    ::waitpid(pid, &raw, 0);

    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), GetParam().status);
    EXPECT_EQ(FileBytes("err.txt"), std::string(GetParam().message) + "\n");
    EXPECT_EQ(FileBytes("out.txt"), "");
    EXPECT_EQ(FileBytes("keep.csv"), "earlier table\n");
    EXPECT_EQ(FileBytes("keep.json"), "earlier report\n");
    EXPECT_EQ(FileBytes("keep.txt"), "earlier case\n");
    EXPECT_EQ(Entries(), before);
}

const char* const kStoppedByInt =
    "Stopped by SIGINT: nothing was written; the output files keep what they held before.";
const char* const kStoppedByTerm =
    "Stopped by SIGTERM: nothing was written; the output files keep what they held before.";

INSTANTIATE_TEST_SUITE_P(Studies, CliInterruptedStudy, ::testing::Values(
    InterruptedStudy{"sweepBySigint",
                     {"sweep", "case.txt", "--vary", "n=0.3:0.7:200000", "-j", "2", "-o", "keep.csv", "--json",
                      "keep.json"},
                     SIGINT, 130, kStoppedByInt},
    InterruptedStudy{"sweepBySigterm",
                     {"sweep", "case.txt", "--vary", "n=0.3:0.7:200000", "-o", "keep.csv", "--json", "keep.json"},
                     SIGTERM, 143, kStoppedByTerm},
    InterruptedStudy{"caseFileSweep",
                     {"sweep", "case.json", "--vary", "fluid.n=0.3:0.7:200000", "-o", "keep.csv", "--json",
                      "keep.json"},
                     SIGINT, 130, kStoppedByInt},
    InterruptedStudy{"optimise",
                     // Ten inputs under a cap: the longest classic search there is.
                     {"optimise", "case.txt", "--vary", "gamma=0.05:0.6", "--vary", "Lend=2:3", "--vary", "Lin=2:4",
                      "--vary", "H=0.02:0.03", "--vary", "Ain=2:4", "--vary", "Pein=5:7", "--vary", "W=50:80",
                      "--vary", "alpha=1:1.5", "--vary", "Qin=20:40", "--vary", "rho=1:1.4", "--max-pressure",
                      "0.15", "-j", "1", "-o", "keep.txt", "--json", "keep.json"},
                     SIGTERM, 143, kStoppedByTerm},
    InterruptedStudy{"caseFileOptimise",
                     {"optimise", "case.json", "--vary", "fluid.n=0.3:0.7", "--vary", "die.land.end_cm=2:3",
                      "--vary", "die.cavity.taper_factor=0.05:0.6", "--vary", "die.land.entrance_cm=2:4",
                      "--vary", "die.gap.cm=0.02:0.03", "-j", "1", "-o", "keep.txt", "--json", "keep.json"},
                     SIGINT, 130, kStoppedByInt}),
    [](const ::testing::TestParamInfo<InterruptedStudy>& info) { return std::string(info.param.name); });

class CliStudyOutputs : public ::testing::Test {
protected:
    testing::TempDirectory directory_;
};

// Two sweeps write one CSV and one JSON at the same time, the second started a
// little later with nearly as many cases, so that it tends to end last:
// written in place, its shorter output would lie over the start of the first's.
// After both, each file is the whole output of one of them.
TEST_F(CliStudyOutputs, TwoSweepsAtOnceLeaveOneSweepsWholeFiles) {
    WriteFileBytes("case.txt", CaseFileText());
    const std::string cli = std::string("'") + FLUVANE_CLI_PATH + "'";
    const std::string first = cli + " sweep case.txt --vary n=0.3:0.7:1000 -j 1";
    const std::string second = cli + " sweep case.txt --vary n=0.31:0.69:900 -j 1";
    ASSERT_EQ(std::system((first + " -o a.csv --json a.json 2>/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((second + " -o b.csv --json b.json 2>/dev/null").c_str()), 0);
    const std::string outputs = " -o same.csv --json same.json 2>/dev/null";
    for (int round = 0; round < 6; ++round) {
        ASSERT_EQ(std::system((first + outputs + " & sleep 0.1; " + second + outputs + "; wait").c_str()), 0);
        const std::string csv = FileBytes("same.csv");
        const std::string json = FileBytes("same.json");
        EXPECT_TRUE(csv == FileBytes("a.csv") || csv == FileBytes("b.csv")) << "round " << round;
        EXPECT_TRUE(json == FileBytes("a.json") || json == FileBytes("b.json")) << "round " << round;
    }
}

// Under a limit on memory that leaves room for a few thread stacks only, the
// threads asked for cannot all start: the sweep runs on those that did.
TEST_F(CliStudyOutputs, ASweepRunsOnTheWorkersTheSystemWillStart) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot start within a small address space";
#endif
    WriteFileBytes("case.txt", CaseFileText());
    const std::vector<std::string> sweep = {"sweep", "case.txt", "--vary", "n=0.3:0.7:300"};
    std::vector<std::string> serial = sweep;
    serial.insert(serial.end(), {"-j", "1", "-o", "serial.csv"});
    ASSERT_EQ(testing::RunCli(serial).status, 0);

    std::vector<std::string> many = sweep;
    many.insert(many.end(), {"-j", "300", "-o", "many.csv"});
    const testing::CliProcess run = testing::RunCli(many, [] {
        const rlimit memory{256L << 20, 256L << 20};
        setrlimit(RLIMIT_AS, &memory);
    });
    ASSERT_TRUE(run.exited) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.rfind("Only ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(" of 300 worker threads could be started ("), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("); the study runs on those.\n"), std::string::npos) << run.err;
    EXPECT_EQ(FileBytes("many.csv"), FileBytes("serial.csv"));
}

}  // namespace
}  // namespace fluvane
