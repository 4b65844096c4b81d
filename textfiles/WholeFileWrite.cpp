#include "textfiles/WholeFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include "textfiles/SystemFile.h"

namespace fluvane {

namespace {

std::string Reason(int errnoValue) { return std::generic_category().message(errnoValue); }

std::optional<std::string> WriteFailure(int descriptor, const std::string& bytes) {
    if (const int failure = WriteAll(descriptor, bytes)) return Reason(failure);
    return std::nullopt;
}

std::optional<std::string> CloseReporting(int descriptor, std::optional<std::string> failure) {
    const int closeFailure = TFileDescriptor(descriptor).Close();
    if (closeFailure != 0 && !failure) failure = Reason(closeFailure);
    return failure;
}

std::optional<std::string> WriteInPlace(const std::string& path, const std::string& bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0) return Reason(errno);
    return CloseReporting(descriptor, WriteFailure(descriptor, bytes));
}

// The mode a file created by open(2) with 0666 gets.
mode_t CreatedFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The file the name stands for once links are followed, so that the rename
// replaces the file and not a link to it.
std::string TargetPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// ".<name>.XXXXXX" in the target's own folder: the rename stays within one file
// system, and the leftovers of a killed run are recognisable.
std::string TemporaryTemplate(const std::string& target) {
    constexpr std::size_t kLongestKeptName = 200;
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return folder + "." + name.substr(0, kLongestKeptName) + ".XXXXXX";
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, const std::string& bytes) {
    if (path.empty() || !IsSystemFileName(path)) return Reason(ENOENT);
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode)) return Reason(EISDIR);
    // A file with several names keeps being one file under all of them.
    if (exists && (!S_ISREG(existing.st_mode) || existing.st_nlink > 1)) return WriteInPlace(path, bytes);

    const std::string target = TargetPath(path);
    std::string temporaryPath = TemporaryTemplate(target);
    const int temporary = ::mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (temporary < 0) return Reason(errno);
    std::optional<std::string> failure = WriteFailure(temporary, bytes);
    const mode_t mode = exists ? existing.st_mode & 07777 : CreatedFileMode();
    if (!failure && ::fchmod(temporary, mode) != 0) failure = Reason(errno);
    failure = CloseReporting(temporary, failure);
    if (!failure && ::rename(temporaryPath.c_str(), target.c_str()) != 0) failure = Reason(errno);
    if (failure) ::unlink(temporaryPath.c_str());
    return failure;
}

}  // namespace fluvane
