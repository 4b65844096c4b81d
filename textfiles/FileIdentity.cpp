/*
 * Tells whether two stat records or a name and a stat record stand for the same file (device and
 * inode, or the fully resolved path), and builds the mkstemp template for a temporary file beside
 * a given path.
 */
#include "textfiles/FileIdentity.h"

#include <unistd.h>

#include <cstdlib>

namespace fluvane {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool IsStandardStream(const struct stat& file) {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        struct stat status {};
        // A stream whose fstat fails, for one that is closed, is skipped rather than counted as a
        // match.
        if (::fstat(stream, &status) == 0 && SameFile(status, file)) return true;
    }
    return false;
}

std::optional<std::string> ResolvedPath(const std::string& name) {
    // Given a null buffer, realpath allocates the result with malloc, so it is copied into the
    // string and then freed.
    char* resolved = ::realpath(name.c_str(), nullptr);
    if (resolved == nullptr) return std::nullopt;
    std::string path = resolved;
    std::free(resolved);
    return path;
}

std::string TemporaryTemplateBeside(const std::string& path) {
    // Long enough for any name the folder holds, short enough for the random suffix.
    constexpr std::size_t kLongestKeptName = 200;
    const std::size_t slash = path.rfind('/');
    // The folder keeps its trailing slash: "a/b/f" gives "a/b/.f.XXXXXX", and a bare "f", with no
    // slash, gives ".f.XXXXXX".
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + name.substr(0, kLongestKeptName) + ".XXXXXX";
}

}  // namespace fluvane
