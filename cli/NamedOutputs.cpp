#include "cli/NamedOutputs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "cli/ConsoleOutput.h"
#include "cli/SameFile.h"
#include "textfiles/SystemFile.h"

namespace fluvane::cli {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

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

// Standard output, or the file it is open on under another name.
bool GoesToStandardOutput(const TNamedOutput& output) {
    return output.IsStandardOutput() || NamesStandardOutput(output.name);
}

// A terminal or /dev/null holds nothing that could be overwritten or mixed
// into a file: outputs sent there never collide.
bool IsCharacterDevice(const TNamedOutput& output) {
    struct stat status {};
    if (!IsSystemFileName(output.name)) return false;
    const int found = output.IsStandardOutput() ? ::fstat(STDOUT_FILENO, &status) : ::stat(output.name.c_str(), &status);
    return found == 0 && S_ISCHR(status.st_mode);
}

bool OverwritesTheInput(const TNamedOutput& output, const std::string& input) {
    if (output.IsStandardOutput()) return NamesStandardOutput(input);
    return NamesSameFile(output.name, input);
}

// What collides, or nothing when the two outputs are apart.
std::string Collision(const TNamedOutput& earlier, const TNamedOutput& output) {
    if (IsCharacterDevice(earlier) && IsCharacterDevice(output)) return "";
    const bool bothStandard = GoesToStandardOutput(earlier) && GoesToStandardOutput(output);
    if (bothStandard) return earlier.option + " and " + output.option + " cannot both write to standard output.";
    if (earlier.IsStandardOutput() || output.IsStandardOutput()) return "";
    if (!NameTheSameFile(earlier.name, output.name)) return "";
    return earlier.option + " and " + output.option + " name the same file " + Quoted(output.name) +
           "; each output needs a file of its own.";
}

}  // namespace

bool TNamedOutput::IsStandardOutput() const { return dashIsStandardOutput && name == "-"; }

bool OutputsAreApart(const std::string& input, const std::vector<TNamedOutput>& outputs,
                     const TInputWords& inputWords) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const TNamedOutput& output = outputs[i];
        if (output.name.empty()) continue;
        if (!input.empty() && OverwritesTheInput(output, input)) {
            WriteMessageLine(output.option + " " + Quoted(output.name) +
                             (output.IsStandardOutput() ? " (standard output)" : "") + " is the " + inputWords.file +
                             " " + Quoted(input) + "; the " + inputWords.tail + " is never overwritten.");
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (outputs[j].name.empty()) continue;
            const std::string collision = Collision(outputs[j], output);
            if (collision.empty()) continue;
            WriteMessageLine(collision);
            return false;
        }
    }
    return true;
}

bool OutputsTakeStandardOutput(const std::vector<TNamedOutput>& outputs) {
    for (const TNamedOutput& output : outputs) {
        if (!output.name.empty() && GoesToStandardOutput(output)) return true;
    }
    return false;
}

}  // namespace fluvane::cli
