// Where fluvane-cli's result file goes when it is standard output or the data
// file itself: the same open file counts, whatever its name.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/core/cli/CliProcess.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane {
namespace {

using testing::CaseFileText;
using testing::CliProcess;
using testing::FileBytes;
using testing::RunCli;
using testing::TempDirectory;
using testing::WriteFileBytes;

namespace fs = std::filesystem;

const std::string kSummary = "   Entrance pressure (MPa)  =  0.175\n   Uniformity (-)           =  0.920\n";

class CliResultFile : public ::testing::Test {
protected:
    void SetUp() override {
        const CliProcess reference = RunCli({"-o", "reference.txt"});
        ASSERT_EQ(reference.status, 0);
        ASSERT_EQ(reference.out, kSummary);
        referenceFile_ = FileBytes("reference.txt");
    }

    TempDirectory directory_;
    std::string referenceFile_;
};

// Standard output redirected to f.txt.
void StdoutToF() {
    const int file = open("f.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(file, STDOUT_FILENO);
    close(file);
}

struct StdoutCase {
    const char* name;
    const char* resultFile;
};

class ResultFileOnStandardOutput : public CliResultFile, public ::testing::WithParamInterface<StdoutCase> {};

// The summary lines must not overwrite the start of the result file: when the
// result file is standard output they go to standard error instead.
TEST_P(ResultFileOnStandardOutput, GetsTheWholeFileAndNoSummaryLines) {
    const CliProcess r = RunCli({"-o", GetParam().resultFile}, StdoutToF);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(FileBytes("f.txt"), referenceFile_);
    EXPECT_EQ(r.err, kSummary);
}

INSTANTIATE_TEST_SUITE_P(Names, ResultFileOnStandardOutput, ::testing::Values(
    StdoutCase{"devStdout", "/dev/stdout"},
    StdoutCase{"procFd", "/proc/self/fd/1"},
    StdoutCase{"sameName", "f.txt"},
    StdoutCase{"otherSpelling", "./f.txt"}),
    [](const ::testing::TestParamInfo<StdoutCase>& info) { return std::string(info.param.name); });

// Standard output as a pipe that the result file also names.
TEST_F(CliResultFile, ThroughAPipeGetsTheWholeFileAndNoSummaryLines) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_GT(fcntl(ends[0], F_SETPIPE_SZ, 1 << 20), 0);
    const CliProcess r = RunCli({"-o", "/dev/stdout"}, [&] {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
    });
    close(ends[1]);
    std::string received;
    char chunk[4096];
    for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0;) received.append(chunk, count);
    close(ends[0]);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(received, referenceFile_);
    EXPECT_EQ(r.err, kSummary);
}

struct SameFileCase {
    const char* name;
    const char* resultFile;
};

class ResultFileIsTheDataFile : public CliResultFile, public ::testing::WithParamInterface<SameFileCase> {};

// The data file is never replaced by the result file: the run is refused before
// anything is written, naming both files.
TEST_P(ResultFileIsTheDataFile, IsRefusedWithExitTwo) {
    const std::string data = CaseFileText();
    WriteFileBytes("case.txt", data);
    fs::create_symlink("case.txt", "symlink.txt");
    fs::create_hard_link("case.txt", "hardlink.txt");
    const CliProcess r = RunCli({"case.txt", "-o", GetParam().resultFile});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, std::string("The result file \"") + GetParam().resultFile +
                         "\" is the data file \"case.txt\"; the data file is never overwritten.\n");
    EXPECT_EQ(FileBytes("case.txt"), data);
}

INSTANTIATE_TEST_SUITE_P(Names, ResultFileIsTheDataFile, ::testing::Values(
    SameFileCase{"sameName", "case.txt"},
    SameFileCase{"otherSpelling", "./case.txt"},
    SameFileCase{"symlink", "symlink.txt"},
    SameFileCase{"hardLink", "hardlink.txt"}),
    [](const ::testing::TestParamInfo<SameFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fluvane
