#include "textfiles/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "textfiles/FileIdentity.h"
#include "textfiles/LineFile.h"

namespace fluvane {

namespace {

// The path of the file itself, every link resolved, when it still names the
// open file.
std::optional<std::string> RealPathOf(const std::string& name, const struct stat& file) {
    std::optional<std::string> path = ResolvedPath(name);
    struct stat status {};
    if (!path || ::stat(path->c_str(), &status) != 0 || !SameFile(status, file)) return std::nullopt;
    return path;
}

// The temporary file, made with the file's owner and mode; nothing when it
// cannot be made so.
std::optional<int> CreateTemporaryLike(std::string& pathTemplate, const struct stat& file) {
    const int temporary = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    if (temporary < 0) return std::nullopt;
    struct stat own {};
    const bool ownerKept =
        ::fstat(temporary, &own) == 0 &&
        ((own.st_uid == file.st_uid && own.st_gid == file.st_gid) ||
         ::fchown(temporary, file.st_uid, file.st_gid) == 0);
    // The mode last: a change of owner may clear the set-id bits.
    if (ownerKept && ::fchmod(temporary, file.st_mode & 07777) == 0) return temporary;
    ::close(temporary);
    ::unlink(pathTemplate.c_str());
    return std::nullopt;
}

}  // namespace

bool ReplaceFileContent(int descriptor, const std::string& name, const std::vector<std::string>& lines) {
    struct stat file {};
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode) || file.st_nlink != 1) return false;
    if (IsStandardStream(file)) return false;
    const std::optional<std::string> realPath = RealPathOf(name, file);
    if (!realPath) return false;
    std::string temporaryPath = TemporaryTemplateBeside(*realPath);
    const std::optional<int> temporary = CreateTemporaryLike(temporaryPath, file);
    if (!temporary) return false;

    try {
        WriteLinesAndClose(*temporary, lines);
    } catch (...) {
        ::unlink(temporaryPath.c_str());
        ::close(descriptor);
        throw;
    }
    // A file that cannot be replaced by a rename (a mount point, for one) is
    // still the file as it was, open on the descriptor: it is written in place.
    if (::rename(temporaryPath.c_str(), realPath->c_str()) != 0) {
        ::unlink(temporaryPath.c_str());
        return false;
    }
    ::close(descriptor);
    return true;
}

void EmptyRegularFile(int descriptor) {
    struct stat file {};
    if (::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) return;
    if (::ftruncate(descriptor, 0) == 0) return;
    const int truncateErrno = errno;
    ::close(descriptor);
    ThrowInOutError(truncateErrno);
}

}  // namespace fluvane
