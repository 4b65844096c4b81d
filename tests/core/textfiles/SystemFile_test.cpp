// The system-file pieces on their own: what each says back, as an errno, for
// the cases their callers turn into messages.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/core/support/TempDirectory.h"
#include "textfiles/SystemFile.h"

namespace fluvane {
namespace {

using namespace std::string_literals;

TEST(SystemFileName, RefusesANameWithANulByte) {
    EXPECT_TRUE(IsSystemFileName("Result.txt"));
    EXPECT_TRUE(IsSystemFileName(""));
    EXPECT_FALSE(IsSystemFileName("Result.txt\0.csv"s));
    EXPECT_FALSE(IsSystemFileName("\0"s));
}

TEST(OpenWithoutWaiting, SaysWhyItCouldNotOpen) {
    const testing::TempDirectory directory;
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ::close(::open("present.txt", O_WRONLY | O_CREAT, 0600));
    const struct {
        std::string name;
        int flags;
        int errnoValue;
    } cases[] = {
        {"present.txt\0.csv"s, O_RDONLY, ENOENT},  // never the shorter name, which exists
        {"missing.txt", O_RDONLY, ENOENT},
        {"pipe", O_WRONLY, ENXIO},                 // nobody reads: at once, not after a wait
    };
    for (const auto& c : cases) {
        errno = 0;
        EXPECT_EQ(OpenWithoutWaiting(c.name, c.flags), -1) << c.name;
        EXPECT_EQ(errno, c.errnoValue) << c.name;
    }
    const TFileDescriptor reader(OpenWithoutWaiting("pipe", O_RDONLY));
    EXPECT_TRUE(reader.IsOpen());  // a reader does not wait for a writer either
}

TEST(WriteAllAndReadUpTo, MoveEveryByteAndAppend) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    TFileDescriptor readEnd(ends[0]), writeEnd(ends[1]);
    EXPECT_EQ(WriteAll(writeEnd.get(), "abc\r\n"), 0);
    std::string bytes = "12";
    EXPECT_EQ(ReadUpTo(readEnd.get(), bytes, 3), 3);
    EXPECT_EQ(bytes, "12abc");
    EXPECT_EQ(ReadUpTo(readEnd.get(), bytes, 100), 2);
    EXPECT_EQ(bytes, "12abc\r\n");
    EXPECT_EQ(writeEnd.Close(), 0);
    EXPECT_EQ(ReadUpTo(readEnd.get(), bytes, 100), 0);  // the end, nothing appended
    EXPECT_EQ(bytes, "12abc\r\n");
}

TEST(WriteAll, GivesTheErrnoOfTheFailure) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    TFileDescriptor writeEnd(ends[1]);
    // The reader is gone; with SIGPIPE ignored for this write the errno tells.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    EXPECT_EQ(WriteAll(writeEnd.get(), "x"), EPIPE);
    ::sigaction(SIGPIPE, &previous, nullptr);
    EXPECT_EQ(WriteAll(-1, "x"), EBADF);
    EXPECT_EQ(WriteAll(-1, ""), 0);  // nothing to write is no failure
}

TEST(FileDescriptor, ClosesWhenItGoesOutOfScope) {
    int descriptor;
    {
        const TFileDescriptor file(::open("/dev/null", O_RDONLY));
        descriptor = file.get();
        ASSERT_GE(descriptor, 0);
    }
    errno = 0;
    EXPECT_EQ(::fcntl(descriptor, F_GETFD), -1);
    EXPECT_EQ(errno, EBADF);

    TFileDescriptor closedTwice(::open("/dev/null", O_RDONLY));
    EXPECT_EQ(closedTwice.Close(), 0);
    EXPECT_FALSE(closedTwice.IsOpen());
    EXPECT_EQ(closedTwice.Close(), 0);  // already closed: nothing to do, nothing else closed
}

}  // namespace
}  // namespace fluvane
