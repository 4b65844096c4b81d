// An output written piece by piece reaches its file only when finished: until
// then, and after it is dropped, the file holds what it held before and no
// temporary file stays beside it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/core/support/TempDirectory.h"
#include "textfiles/OutputFile.h"

namespace fluvane {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::WriteFileBytes;

int EntriesIn(const fs::path& folder) {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    return entries;
}

class OutputFileTest : public ::testing::Test {
protected:
    testing::TempDirectory directory_;
};

struct UnfinishedCase {
    const char* name;
    bool exists;  // the target holds "old\n" before
    bool twoNames;
};

class UnfinishedOutput : public OutputFileTest, public ::testing::WithParamInterface<UnfinishedCase> {};

// What a run writes before it stops is never seen in the file, whether the
// output is dropped or simply goes out of scope.
TEST_P(UnfinishedOutput, LeavesTheFileAsItWasAndNothingBesideIt) {
    const UnfinishedCase& c = GetParam();
    if (c.exists) WriteFileBytes("out.csv", "old\n");
    if (c.twoNames) fs::create_hard_link("out.csv", "other-name.csv");
    const int entriesBefore = EntriesIn(".");
    for (bool dropped : {true, false}) {
        TOutputFile file;
        ASSERT_EQ(file.Open("out.csv"), std::nullopt);
        file.Write(std::string(200000, 'x'));  // more than is held back in memory
        EXPECT_EQ(fs::exists("out.csv"), c.exists);
        if (c.exists) {
            EXPECT_EQ(FileBytes("out.csv"), "old\n");
        }
        if (dropped) file.Abandon();
    }
    EXPECT_EQ(fs::exists("out.csv"), c.exists);
    if (c.exists) {
        EXPECT_EQ(FileBytes("out.csv"), "old\n");
    }
    EXPECT_EQ(EntriesIn("."), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Files, UnfinishedOutput, ::testing::Values(
    UnfinishedCase{"newFile", false, false},
    UnfinishedCase{"existingFile", true, false},
    UnfinishedCase{"fileWithTwoNames", true, true}),
    [](const ::testing::TestParamInfo<UnfinishedCase>& info) { return std::string(info.param.name); });

TEST_F(OutputFileTest, FinishPutsTheWholeContentInPlace) {
    WriteFileBytes("out.csv", "old\n");
    fs::create_hard_link("out.csv", "other-name.csv");
    WriteFileBytes("single.csv", "old\n");
    const std::string content = std::string(100000, 'a') + std::string(100000, 'b');
    for (const char* name : {"out.csv", "single.csv", "new.csv"}) {
        TOutputFile file;
        ASSERT_EQ(file.Open(name), std::nullopt) << name;
        file.Write(content.substr(0, 150000));
        file.Write(content.substr(150000));
        EXPECT_EQ(file.Finish(), std::nullopt) << name;
        EXPECT_EQ(FileBytes(name), content) << name;
    }
    EXPECT_EQ(FileBytes("other-name.csv"), content);
    EXPECT_EQ(EntriesIn("."), 4);
}

// A named pipe without a reader would hold the run forever: it is refused when
// the output is opened. With a reader, the bytes go straight to it.
TEST_F(OutputFileTest, ANamedPipeIsRefusedWithoutAReaderAndWrittenWithOne) {
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    TOutputFile refused;
    EXPECT_EQ(refused.Open("pipe"), "it is a named pipe that nobody reads from");

    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    TOutputFile file;
    ASSERT_EQ(file.Open("pipe"), std::nullopt);
    file.Write("through\n");
    EXPECT_EQ(file.Finish(), std::nullopt);
    char bytes[16] = {};
    EXPECT_EQ(::read(reader, bytes, sizeof bytes), 8);
    EXPECT_EQ(std::string(bytes), "through\n");
    ::close(reader);
}

TEST_F(OutputFileTest, WhatCannotBeWrittenIsSaidWhenOpened) {
    TOutputFile file;
    EXPECT_EQ(file.Open("missing/out.csv"), "No such file or directory");
    EXPECT_EQ(file.Open("."), "Is a directory");
    WriteFileBytes("plain", "");
    EXPECT_EQ(file.Open("plain/out.csv"), "Not a directory");
    EXPECT_EQ(EntriesIn("."), 1);
}

}  // namespace
}  // namespace fluvane
