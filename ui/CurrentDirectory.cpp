#include "CurrentDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <unistd.h>

QString CurrentDirectory() { return QDir::currentPath(); }

QString ChangeCurrentDirectory(const QString& path) {
    if (::chdir(QFile::encodeName(path).constData()) == 0) return {};
    const int error = errno;
    return QStringLiteral("Cannot open the folder \"%1\": %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

bool DirectoryExists(const QString& path) { return QFileInfo(path).isDir(); }
