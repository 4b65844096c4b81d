#pragma once
// The result file's system calls: open, one write per CRLF-terminated line, close.
// A failed write or close becomes EInOutError with the file layer's code, never
// a signal that ends the program.

#include <string>
#include <vector>

namespace fluvane {

// The descriptor, or -1 with errno set when the name cannot be opened with
// these open(2) flags. Opening never waits for a pipe's reader; the writes do.
int OpenLineFile(const std::string& name, int flags);

// Writes each line followed by CR LF and closes the descriptor, which is closed
// on the error path too.
void WriteLinesAndClose(int descriptor, const std::vector<std::string>& lines);

// The file layer's error for a failed system call.
[[noreturn]] void ThrowInOutError(int errnoValue);

}  // namespace fluvane
