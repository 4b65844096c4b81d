#include "ui/browser/CurrentDirectory.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/browser/DirectoryEntries.h"

namespace {

// Linux names the current directory of a process under /proc even after it has
// been deleted, with this mark after the path.
constexpr const char* kProcessDirectoryLink = "/proc/self/cwd";
constexpr const char* kDeletedMark = " (deleted)";

QByteArray ParentPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

}  // namespace

QString CurrentDirectory() { return QDir::currentPath(); }

QByteArray CurrentDirectoryPath() {
    // Asked to size the buffer itself, the system gives paths of any length.
    char* path = ::getcwd(nullptr, 0);
    const QByteArray current = path ? QByteArray(path) : QByteArray();
    std::free(path);
    return current;
}

QByteArray DeletedCurrentDirectoryPath() {
    char link[PATH_MAX];
    const ssize_t length = ::readlink(kProcessDirectoryLink, link, sizeof link);
    QByteArray path = length > 0 ? QByteArray(link, length) : QByteArray();
    if (path.endsWith(kDeletedMark)) path.chop(qsizetype(std::strlen(kDeletedMark)));
    if (path.startsWith('/')) return path;
    // The shell's idea of the current directory is the next best witness.
    const char* shellDirectory = std::getenv("PWD");
    return shellDirectory && shellDirectory[0] == '/' ? QByteArray(shellDirectory) : QByteArray();
}

QString ChangeCurrentDirectory(const QByteArray& path) {
    if (::chdir(path.constData()) == 0) return {};
    const int error = errno;
    return QStringLiteral("Cannot open the folder \"%1\": %2")
        .arg(ShownName(path), QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray ChangeToNearestExistingDirectory(const QByteArray& path) {
    QByteArray candidate = path.isEmpty() ? QByteArray("/") : path;
    while (::chdir(candidate.constData()) != 0 && candidate != "/") candidate = ParentPath(candidate);
    const QByteArray current = CurrentDirectoryPath();
    return current.isEmpty() ? candidate : current;
}

bool DirectoryExists(const QByteArray& path) {
    struct stat status;
    return !path.isEmpty() && ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool DirectoryExists(const QString& path) { return DirectoryExists(QFile::encodeName(path)); }
