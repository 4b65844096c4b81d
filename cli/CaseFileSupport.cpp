#include "cli/CaseFileSupport.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cli/ConsoleOutput.h"
#include "cli/ExportFile.h"
#include "cli/SameFile.h"
#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseJson.h"
#include "textfiles/WholeFileWrite.h"

namespace fluvane::cli {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

std::optional<std::string> FileBytes(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        WriteMessageLine(Quoted(path) + " cannot be read: " + std::generic_category().message(EISDIR));
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        WriteMessageLine(Quoted(path) + " cannot be read: " + std::generic_category().message(errno));
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        WriteMessageLine(Quoted(path) + " cannot be read.");
        return std::nullopt;
    }
    return bytes;
}

// The folder and last name of a file that does not exist yet: two such names
// are the same file to be when their folders are the same folder.
bool NameTheSameNewFile(const std::string& first, const std::string& second) {
    auto split = [](const std::string& name) {
        const std::size_t slash = name.rfind('/');
        if (slash == std::string::npos) return std::pair<std::string, std::string>(".", name);
        return std::pair<std::string, std::string>(name.substr(0, slash + 1), name.substr(slash + 1));
    };
    const auto [firstFolder, firstName] = split(first);
    const auto [secondFolder, secondName] = split(second);
    return firstName == secondName && NamesSameFile(firstFolder, secondFolder);
}

bool NameTheSameFile(const std::string& first, const std::string& second) {
    return first == second || NamesSameFile(first, second) || NameTheSameNewFile(first, second);
}

}  // namespace

std::optional<model::TGeneralCase> ReadCaseFile(const std::string& path) {
    const std::optional<std::string> bytes = FileBytes(path);
    if (!bytes) return std::nullopt;
    try {
        return ReadGeneralCase(*bytes);
    } catch (const model::TInvalidCase& error) {
        WriteMessageLine(Quoted(path) + ": " + error.what());
    }
    return std::nullopt;
}

bool OutputsAreApart(const std::string& input, const std::vector<TNamedOutput>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const TNamedOutput& output = outputs[i];
        if (output.name.empty()) continue;
        if (output.name != kStandardOutputName && NamesSameFile(output.name, input)) {
            WriteMessageLine(output.option + " " + Quoted(output.name) + " is the input file " + Quoted(input) +
                             "; the input is never overwritten.");
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            const TNamedOutput& earlier = outputs[j];
            if (earlier.name.empty()) continue;
            const bool bothStandard = output.name == kStandardOutputName && earlier.name == kStandardOutputName;
            const bool oneStandard = output.name == kStandardOutputName || earlier.name == kStandardOutputName;
            const std::string& named = output.name == kStandardOutputName ? earlier.name : output.name;
            if (bothStandard || (oneStandard && NamesStandardOutput(named))) {
                WriteMessageLine(earlier.option + " and " + output.option + " cannot both write to standard output.");
                return false;
            }
            if (!oneStandard && NameTheSameFile(output.name, earlier.name)) {
                WriteMessageLine(earlier.option + " and " + output.option + " name the same file " +
                                 Quoted(output.name) + "; each output needs a file of its own.");
                return false;
            }
        }
    }
    return true;
}

bool WriteOutput(const TNamedOutput& output, const std::string& bytes) {
    if (output.name.empty()) return true;
    const std::optional<std::string> failure =
        output.name == kStandardOutputName ? WriteExportFile(output.name, bytes) : WriteWholeFile(output.name, bytes);
    if (!failure) return true;
    const std::string where = output.name == kStandardOutputName ? "standard output" : Quoted(output.name);
    WriteMessageLine(where + " cannot be written: " + *failure);
    return false;
}

}  // namespace fluvane::cli

namespace fluvane::cli {

std::optional<std::string> ReadInputFile(const std::string& path) { return FileBytes(path); }

}  // namespace fluvane::cli
