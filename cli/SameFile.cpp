/*
 * Compares files by the device and inode that stat reports, so two names, or a name and standard
 * output, match however they are spelled; a name that IsSystemFileName rejects or that stat cannot
 * resolve matches nothing.
 */
#include "cli/SameFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "textfiles/SystemFile.h"

namespace fluvane::cli {

namespace {

struct TFileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const TFileIdentity&) const = default;
};

std::optional<TFileIdentity> IdentityOf(const std::string& name) {
    struct stat status {};
    if (!IsSystemFileName(name) || ::stat(name.c_str(), &status) != 0) return std::nullopt;
    return TFileIdentity{status.st_dev, status.st_ino};
}

std::optional<TFileIdentity> IdentityOf(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return TFileIdentity{status.st_dev, status.st_ino};
}

}  // namespace

bool NamesSameFile(const std::string& first, const std::string& second) {
    const std::optional<TFileIdentity> a = IdentityOf(first);
    // Testing a first keeps two names that both fail from comparing equal as two empty optionals.
    return a && a == IdentityOf(second);
}

bool NamesStandardOutput(const std::string& name) {
    const std::optional<TFileIdentity> file = IdentityOf(name);
    // Compared with the file behind descriptor 1, so a name such as /dev/stdout matches when
    // standard output goes to that file.
    return file && file == IdentityOf(STDOUT_FILENO);
}

}  // namespace fluvane::cli
