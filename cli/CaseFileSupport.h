#pragma once
// What the case-file subcommands share: reading a case file and writing an
// output whole.

#include <optional>
#include <string>
#include <vector>

#include "cli/NamedOutputs.h"
#include "model/GeneralCase.h"

namespace fluvane::cli {

// The whole content of an input file, or nothing after saying on standard
// error why it cannot be read.
std::optional<std::string> ReadInputFile(const std::string& path);

// The case in the file, or nothing after its problem has been said on standard
// error: "\"line3.json\" cannot be read: …" or "\"line3.json\": die.width_cm: …".
std::optional<model::TGeneralCase> ReadCaseFile(const std::string& path);

// Writes the bytes to the output ("-": standard output), a file by replacing it
// whole; false after saying why on standard error.
bool WriteOutput(const TNamedOutput& output, const std::string& bytes);

}  // namespace fluvane::cli
