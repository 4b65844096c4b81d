#pragma once
// A directory's entries read straight from the file system, so that every name
// keeps the bytes it is stored under: a name need not be valid UTF-8 (one
// written on a Shift-JIS system, say) and may hold any byte but "/" and NUL,
// a line feed included.

#include <QByteArray>
#include <QString>
#include <vector>

struct TDirectoryEntry {
    QByteArray storedName;  // as the file system has it; what opening uses
    QString shownName;      // ShownName(storedName)
};

enum class TEntryKind { OrdinaryFile, Subdirectory };

// The entries of that kind, symbolic links followed (a broken one is neither);
// hidden names (starting with ".") are left out, and so are "." and "..".
// Sorted by the shown name without regard to case. Empty when the directory
// cannot be read.
std::vector<TDirectoryEntry> ListDirectoryEntries(const QByteArray& directory, TEntryKind kind);

// The name as the system decodes it, with the replacement character for bytes
// that do not decode, and with control characters and line separators as
// visible symbols (a line feed as "␊"), so that one name stays one line.
QString ShownName(const QByteArray& storedName);
