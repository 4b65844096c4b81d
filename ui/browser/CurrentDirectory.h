#pragma once
// The process's current directory, which the browser always shows. Paths are
// the bytes the system uses, so that names that are not valid UTF-8 still work.

#include <QByteArray>
#include <QString>

// The current directory, as the system resolves it.
QString CurrentDirectory();

// The current directory's path as the system spells it; empty when the system
// cannot give it, as when the directory has been deleted.
QByteArray CurrentDirectoryPath();

// Where the current directory was before it was deleted, as far as the system
// still tells; empty when it does not.
QByteArray DeletedCurrentDirectoryPath();

// Makes the path the current directory. Returns an empty text on success, else
// the message for the user, with the system's reason.
QString ChangeCurrentDirectory(const QByteArray& path);

// Makes the nearest directory at or above the path that can still be entered
// the current directory ("/" at the latest) and returns the current directory.
QByteArray ChangeToNearestExistingDirectory(const QByteArray& path);

// Whether the path names a directory that is there now.
bool DirectoryExists(const QByteArray& path);
bool DirectoryExists(const QString& path);
