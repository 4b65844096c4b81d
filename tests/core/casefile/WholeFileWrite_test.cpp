// Exports written by replacing the file whole: a reader of the old file keeps
// the old content, the mode and links are kept, nothing is left beside it.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/core/support/TempDirectory.h"
#include "textfiles/WholeFileWrite.h"

namespace fluvane {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::WriteFileBytes;

// Returns the permission bits together with setuid, setgid and sticky, without the file type. The
// result of stat is not checked, so a missing file gives 0 from the zeroed struct.
mode_t ModeOf(const char* name) {
    struct stat status {};
    ::stat(name, &status);
    return status.st_mode & 07777;
}

// Counting entries shows that nothing, such as a temporary file, is left beside the target.
int EntriesIn(const fs::path& folder) {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    return entries;
}

class WholeFileWriteTest : public ::testing::Test {
protected:
    testing::TempDirectory directory_;
};

TEST_F(WholeFileWriteTest, ANewFileGetsTheBytesAndTheModeOfACreatedFile) {
    // A umask of 027 takes away group write and every bit for others, so a file created as 0666
    // gets 0640. The old mask is restored at once.
    const mode_t previous = ::umask(027);
    // std::nullopt means success; on failure, the result is the system's reason as text.
    EXPECT_EQ(WriteWholeFile("new.csv", "a,b\n1,2\n"), std::nullopt);
    ::umask(previous);
    EXPECT_EQ(FileBytes("new.csv"), "a,b\n1,2\n");
    EXPECT_EQ(ModeOf("new.csv"), 0640u);
    EXPECT_EQ(EntriesIn(directory_.path()), 1);
}

TEST_F(WholeFileWriteTest, AnExistingFileIsReplacedWholeAndKeepsItsMode) {
    WriteFileBytes("old.json", "old content that is longer than the new one");
    ::chmod("old.json", 0600);
    // Opened before the write: after the file is replaced, this reader still holds the old file.
    std::ifstream reader("old.json", std::ios::binary);
    EXPECT_EQ(WriteWholeFile("old.json", "{}\n"), std::nullopt);
    EXPECT_EQ(FileBytes("old.json"), "{}\n");
    // The 0600 mode of the old file carries over to its replacement.
    EXPECT_EQ(ModeOf("old.json"), 0600u);
    // The reader that opened the old file still reads all of it.
    const std::string seen{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seen, "old content that is longer than the new one");
    EXPECT_EQ(EntriesIn(directory_.path()), 1);
}

TEST_F(WholeFileWriteTest, ALinkKeepsPointingAtTheFileItNames) {
    fs::create_directory("data");
    WriteFileBytes("data/target.csv", "old\n");
    // The link stays a link, and the write goes to the file it names.
    fs::create_symlink("data/target.csv", "link.csv");
    EXPECT_EQ(WriteWholeFile("link.csv", "new\n"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink("link.csv"));
    EXPECT_EQ(FileBytes("data/target.csv"), "new\n");
    // data holds only target.csv, so nothing is left beside the file written.
    EXPECT_EQ(EntriesIn("data"), 1);
}

TEST_F(WholeFileWriteTest, AFileWithTwoNamesIsWrittenInPlaceForBoth) {
    WriteFileBytes("first.csv", "old\n");
    fs::create_hard_link("first.csv", "second.csv");
    EXPECT_EQ(WriteWholeFile("second.csv", "new\n"), std::nullopt);
    EXPECT_EQ(FileBytes("first.csv"), "new\n");
    // A link count of 2 means both names still share one file, which is written in place rather
    // than replaced.
    EXPECT_EQ(fs::hard_link_count("first.csv"), 2u);
    // The two entries are the two names of the one file.
    EXPECT_EQ(EntriesIn(directory_.path()), 2);
}

TEST_F(WholeFileWriteTest, WhatIsNotARegularFileIsWrittenInPlace) {
    // /dev/null is written in place and stays a character device.
    EXPECT_EQ(WriteWholeFile("/dev/null", "gone\n"), std::nullopt);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(WholeFileWriteTest, AFolderThatDoesNotExistGivesTheSystemsReasonAndLeavesNothing) {
    // The reasons are the system's texts for a missing folder and for a directory given as the
    // file.
    EXPECT_EQ(WriteWholeFile("missing/out.csv", "x\n"), "No such file or directory");
    EXPECT_EQ(WriteWholeFile(".", "x\n"), "Is a directory");
    // Neither failure leaves an entry behind.
    EXPECT_EQ(EntriesIn(directory_.path()), 0);
}

}  // namespace
}  // namespace fluvane
