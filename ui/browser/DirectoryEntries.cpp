/*
 * Lists one kind of entry in a directory through the POSIX calls, keeping each name's raw bytes
 * beside a displayable form. It also sorts the entries by that form without regard to case. The
 * displayable form comes from decoding the bytes and swapping control and line-break characters
 * for visible symbols.
 */
#include "ui/browser/DirectoryEntries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>

namespace {

// A control code c becomes U+2400 + c; tab (0x09), for example, becomes U+2409.
constexpr char16_t kFirstControlPicture = u'\u2400';  // ␀; ␊ is 0x2400 + 0x0A
constexpr char16_t kDeletePicture = u'\u2421';         // ␡
constexpr char16_t kNewlinePicture = u'\u2424';        // ␤

// A leading dot also drops "." and "..".
bool IsHidden(const char* name) { return name[0] == '.'; }

bool IsOfKind(int directoryDescriptor, const char* name, TEntryKind kind) {
    struct stat status;
    // Flags 0 make fstatat follow symbolic links. A broken link fails the stat and counts as
    // neither kind.
    if (::fstatat(directoryDescriptor, name, &status, 0) != 0) return false;
    return kind == TEntryKind::OrdinaryFile ? S_ISREG(status.st_mode) : S_ISDIR(status.st_mode);
}

void SortByShownName(std::vector<TDirectoryEntry>& entries) {
    std::vector<std::pair<QString, TDirectoryEntry>> keyed;
    keyed.reserve(entries.size());
    // Each lower-cased key is made once per entry, not at every comparison.
    for (TDirectoryEntry& entry : entries) keyed.emplace_back(entry.shownName.toLower(), std::move(entry));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        // Names that show alike, such as ones differing only in case, are ordered by their stored
        // bytes so the order is fixed.
        return order != 0 ? order < 0 : a.second.storedName < b.second.storedName;
    });
    for (std::size_t k = 0; k < keyed.size(); ++k) entries[k] = std::move(keyed[k].second);
}

}  // namespace

std::vector<TDirectoryEntry> ListDirectoryEntries(const QByteArray& directory, TEntryKind kind) {
    std::vector<TDirectoryEntry> entries;
    DIR* stream = ::opendir(directory.constData());
    // A directory that cannot be opened gives an empty list, not an error.
    if (!stream) return entries;
    const int descriptor = ::dirfd(stream);
    while (const dirent* entry = ::readdir(stream)) {
        if (IsHidden(entry->d_name) || !IsOfKind(descriptor, entry->d_name, kind)) continue;
        const QByteArray storedName(entry->d_name);
        entries.push_back({storedName, ShownName(storedName)});
    }
    ::closedir(stream);
    SortByShownName(entries);
    return entries;
}

QString ShownName(const QByteArray& storedName) {
    QString shown = QFile::decodeName(storedName);
    // Characters are replaced in place, so the shown name has as many UTF-16 units as the decoded
    // one.
    for (QChar& character : shown) {
        const char16_t code = character.unicode();
        if (code < 0x20)
            character = QChar(char16_t(kFirstControlPicture + code));
        else if (code == 0x7F)
            character = QChar(kDeletePicture);
        else if (code == QChar::LineSeparator || code == QChar::ParagraphSeparator)
            character = QChar(kNewlinePicture);
    }
    return shown;
}
