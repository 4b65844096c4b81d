#pragma once
// What the case-file subcommands share: reading a case file, where outputs go
// and whether they collide.

#include <optional>
#include <string>
#include <vector>

#include "model/GeneralCase.h"

namespace fluvane::cli {

// The case in the file, or nothing after its problem has been said on standard
// error: "\"line3.json\" cannot be read: …" or "\"line3.json\": die.width_cm: …".
// The whole content of an input file, or nothing after saying on standard
// error why it cannot be read.
std::optional<std::string> ReadInputFile(const std::string& path);

std::optional<model::TGeneralCase> ReadCaseFile(const std::string& path);

// An output named on the command line ("-" is standard output) and the option
// that named it, for the messages.
struct TNamedOutput {
    std::string option;  // "--csv", "-o"
    std::string name;    // empty: not asked for
};

// Whether the outputs can all be written without one overwriting the input or
// another: none names the input file, no two name the same file (by device
// and inode, or by folder and name for files still to be made), at most one
// is standard output. Says what collides on standard error when they cannot.
bool OutputsAreApart(const std::string& input, const std::vector<TNamedOutput>& outputs);

// Writes the bytes to the output ("-": standard output), a file by replacing it
// whole; false after saying why on standard error.
bool WriteOutput(const TNamedOutput& output, const std::string& bytes);

}  // namespace fluvane::cli
