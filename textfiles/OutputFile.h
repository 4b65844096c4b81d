#pragma once
// An output file written piece by piece and put in place whole: the bytes go
// into a temporary file beside the target, which is renamed over it once
// complete. Until then the target keeps its old content (or stays absent), so
// a run that fails, is interrupted or runs beside another never leaves half a
// file or a mix of two runs.
//
// A target that cannot be replaced by a rename keeps being the file it is:
// a file with several names, or one the program's own standard streams are
// open on, gets the complete content copied into it at the end; what is not a
// regular file (a pipe with a reader, a terminal, /dev/null) is written as the
// bytes come, and so is a file whose folder takes no new file (emptied when the
// first bytes come, so that a run that stops before leaves it whole). A named pipe nobody reads from is refused at once rather than
// waited on.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace fluvane {

class TOutputFile {
public:
    TOutputFile() = default;
    // An output neither finished nor abandoned is abandoned.
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    // Makes ready to write the file: checks that it can be written (its folder
    // takes a new file, it is no folder, a pipe has a reader) and makes the
    // temporary file. Nothing when it can, else the reason.
    std::optional<std::string> Open(const std::string& path);

    // Appends the bytes. A failure is kept and given by Finish.
    void Write(std::string_view bytes);

    // Puts the complete content in place. Nothing when all went well, else the
    // reason; the target is then as it was and no temporary file is left.
    std::optional<std::string> Finish();

    // Drops what was written: the temporary file is removed and the target is
    // left as it was (a pipe or a terminal keeps what it has been sent).
    void Abandon();

private:
    enum class Way { Closed, Rename, CopyAtEnd, Direct };

    void Flush();
    std::optional<std::string> CopyIntoTarget();
    void CloseAll();

    Way way_ = Way::Closed;
    std::string target_;         // the file the rename replaces, links followed
    std::string temporaryPath_;  // empty: none
    int descriptor_ = -1;        // where the bytes go
    int targetDescriptor_ = -1;  // CopyAtEnd: the target itself, opened at the start
    mode_t mode_ = 0;
    std::string buffer_;
    int failure_ = 0;  // errno of the first failed write
    bool emptyBeforeWriting_ = false;  // Direct on a regular file written in place
};

}  // namespace fluvane
