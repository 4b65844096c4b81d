/*
 * Wraps the process's current directory. It reads the directory as a QString through Qt or as raw
 * bytes through getcwd, changes it with chdir (returning a user message on failure), and tests
 * whether a path is an existing directory.
 */
#include "CurrentDirectory.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "DirectoryEntries.h"

QString CurrentDirectory() { return QDir::currentPath(); }

QByteArray CurrentDirectoryPath() {
    // Asked to size the buffer itself, the system gives paths of any length.
    char* path = ::getcwd(nullptr, 0);
    // A null result from getcwd gives an empty array; passing null to free does nothing.
    const QByteArray current = path ? QByteArray(path) : QByteArray();
    std::free(path);
    return current;
}

QString ChangeCurrentDirectory(const QByteArray& path) {
    if (::chdir(path.constData()) == 0) return {};
    // errno is copied at once, before building the message can change it.
    const int error = errno;
    return QStringLiteral("Cannot open the folder \"%1\": %2")
        .arg(ShownName(path), QString::fromLocal8Bit(std::strerror(error)));
}

bool DirectoryExists(const QByteArray& path) {
    struct stat status;
    // stat follows symbolic links, so a link to a directory counts as one; an empty path is false
    // without a system call.
    return !path.isEmpty() && ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The QString is converted to the local 8-bit file name encoding before the byte-path check.
bool DirectoryExists(const QString& path) { return DirectoryExists(QFile::encodeName(path)); }
