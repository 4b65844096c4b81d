#pragma once
// fluvane-cli's two streams: messages, one line each on standard error, and
// the output on standard output, whose delivery is checked at the end.

#include <string>

namespace fluvane::cli {

// Control bytes (0x00–0x1F and 0x7F) as \xHH, so that a text quoted from a data
// file cannot steer the terminal; every other byte as it is.
std::string EscapeControlBytes(const std::string& text);

// The text, escaped, and a line end on standard error. A message that cannot
// be delivered (a reader that has gone) is lost; it never ends the run.
void WriteMessageLine(const std::string& text);

// Flushes and closes standard output. False, after saying so on standard
// error, when something written there did not arrive (a full disk, a reader
// that has gone, a file size limit).
bool FinishStandardOutput();

}  // namespace fluvane::cli
