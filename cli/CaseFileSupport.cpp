/*
 * Reads an input file whole, turns it into a general case, and writes an output whole. Every
 * failure is reported on standard error and signalled by an empty optional or false, so callers
 * only have to pick an exit status. FileBytes is the one reader behind both ReadCaseFile and
 * ReadInputFile.
 */
#include "cli/CaseFileSupport.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cli/ConsoleOutput.h"
#include "cli/ExportFile.h"
#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseJson.h"

namespace fluvane::cli {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::optional<std::string> FileBytes(const std::string& path) {
    struct stat status {};
    // A directory is reported with EISDIR's text before any stream is opened, so the message names
    // that cause.
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        WriteMessageLine(Quoted(path) + " cannot be read: " + std::generic_category().message(EISDIR));
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        WriteMessageLine(Quoted(path) + " cannot be read: " + std::generic_category().message(errno));
        return std::nullopt;
    }
    // Reads raw bytes to end of file; only bad() counts as failure, since reaching the end is
    // expected.
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        WriteMessageLine(Quoted(path) + " cannot be read.");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::optional<model::TGeneralCase> ReadCaseFile(const std::string& path) {
    const std::optional<std::string> bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    try {
        return ReadGeneralCase(*bytes);
    } catch (const model::TInvalidCase& error) {
        // The parse problem is shown after the quoted path.
        WriteMessageLine(Quoted(path) + ": " + error.what());
    }
    return std::nullopt;
}

bool WriteOutput(const TNamedOutput& output, const std::string& bytes) {
    // An empty name means the output was not asked for, so nothing is written and the call
    // succeeds.
    if (output.name.empty()) return true;
    const std::optional<std::string> failure = WriteExportFile(output.name, bytes);
    if (!failure) return true;
    // "-" is named "standard output" in the message; any other name is quoted.
    const std::string where = output.name == kStandardOutputName ? "standard output" : Quoted(output.name);
    WriteMessageLine(where + " cannot be written: " + *failure);
    return false;
}

}  // namespace fluvane::cli

namespace fluvane::cli {

std::optional<std::string> ReadInputFile(const std::string& path) { return FileBytes(path); }

}  // namespace fluvane::cli
