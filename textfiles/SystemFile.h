#pragma once
// The system calls every file of the program goes through: names checked
// before the system sees them, opening that never waits, writes and reads that
// go on after an interruption, and a descriptor that closes itself. Each
// caller keeps its own messages; these pieces only say what the system said
// (an errno).

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace fluvane {

// False for a name with a NUL byte: the system would read it as a shorter name
// and silently open another file.
bool IsSystemFileName(const std::string& name);

// open(2) with O_NONBLOCK and O_CLOEXEC added, again after an interruption:
// a named pipe without a reader or a writer ends the open at once instead of
// holding it until one comes, which may be never. The descriptor, or -1 with
// errno set; ENOENT for a name that is not a system file name.
int OpenWithoutWaiting(const std::string& name, int flags, mode_t newFileMode = 0);

// Clears O_NONBLOCK again, so that reads and writes wait as usual. False when
// the flags cannot be read or set.
bool WaitOnReadsAndWrites(int descriptor);

// Writes all the bytes, going on after a partial write or an interruption.
// 0 when they are all written, else the errno of the failure (ENOSPC when a
// write makes no progress and reports no error: nothing more fits).
int WriteAll(int descriptor, std::string_view bytes);

// One read of at most most bytes, appended to bytes, again after an
// interruption. The count read; 0 at the end of the file; -1 with errno set.
ssize_t ReadUpTo(int descriptor, std::string& bytes, std::size_t most);

// A descriptor that is closed when it goes out of scope; Close reports what a
// close that counts says.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~TFileDescriptor();
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

    // Closes it now: 0, or the errno of the failure. An interrupted close
    // counts as done: on Linux the descriptor is released even then, and
    // closing it again could close one opened meanwhile.
    int Close();

private:
    int descriptor_;
};

}  // namespace fluvane
