#pragma once
// What both programs, the window and the command line, set up at their start
// and say at their top level.

namespace fluvane {

// Shown when memory cannot be had, at the top of a program or for a run.
inline constexpr const char* kOutOfMemoryMessage =
    "Out of memory: the system could not give the program the memory it needs.";

// A write to a pipe whose reader has gone (SIGPIPE) or past the file size
// limit (SIGXFSZ) would end the program by default. Ignored, such a write fails
// with EPIPE or EFBIG instead, and the program reports it as what it is.
void IgnoreWriteFailureSignals();

}  // namespace fluvane
