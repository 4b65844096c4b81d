#pragma once
// Locales compiled with localedef into a folder of the test's own, so tests of
// decimal-comma behaviour do not depend on what the machine has installed.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fluvane::testing {

// Compiles NAME.UTF-8 (for example "de_DE") into folder; false when localedef
// is missing or fails, for the caller to skip. Point LOCPATH at folder to use it.
inline bool CompileUtf8Locale(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path target = folder / (name + ".UTF-8");
    if (std::filesystem::exists(target)) return true;
    const std::string command = "localedef -i " + name + " -f UTF-8 '" + target.string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && std::filesystem::exists(target);
}

}  // namespace fluvane::testing
