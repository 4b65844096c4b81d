#pragma once
// The process's current directory, which the browser always shows.

#include <QString>

// The current directory, as the system resolves it.
QString CurrentDirectory();

// Makes the path the current directory. Returns an empty text on success, else
// the message for the user, with the system's reason.
QString ChangeCurrentDirectory(const QString& path);

// Whether the path names a directory that is there now.
bool DirectoryExists(const QString& path);
