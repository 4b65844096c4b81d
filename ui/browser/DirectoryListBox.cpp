/*
 * A folder list kept in step with the process's current directory. It shows each folder from "/"
 * down to the current one, with the last lit and selected, and then the current folder's
 * subfolders one level deeper. Each item carries its path as raw bytes and its depth, which the
 * delegate turns into an indent. Opening an item changes the current directory, then reads the
 * directory back and rebuilds the list. A file system watcher and a two-second timer both check
 * that the shown folder still exists. When it is gone, the list moves to the nearest folder above
 * it and emits directoryChanged and directoryDeleted.
 */
#include "ui/browser/DirectoryListBox.h"

#include <QFile>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "ui/browser/BrowserIcons.h"
#include "ui/browser/CurrentDirectory.h"
#include "ui/browser/DirectoryEntries.h"

namespace {

// Item data roles: the stored path bytes, and the depth below "/" that sets the indent.
constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPerLevel = 4;
// The folder is checked every two seconds as well as on watcher notices.
constexpr int kExistenceCheckMs = 2000;

// Moves each entry right by its depth below "/".
class TIndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Level 3, for example, shifts the row 12 pixels right.
        indented.rect.adjust(kIndentPerLevel * index.data(kLevelRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// "/home/ann" gives "/", "/home", "/home/ann".
QList<QByteArray> LevelsOf(const QByteArray& directory) {
    // "/" is always the first level. Splitting "/home/ann" gives "", "home" and "ann", and empty
    // parts are skipped, so doubled slashes add no level.
    QList<QByteArray> levels{QByteArray("/")};
    QByteArray path;
    for (const QByteArray& name : directory.split('/')) {
        if (name.isEmpty()) continue;
        path += '/' + name;
        levels.append(path);
    }
    return levels;
}

QByteArray JoinPath(const QByteArray& directory, const QByteArray& name) {
    // This avoids "//" under the root: "/" and "tmp" give "/tmp".
    return directory.endsWith('/') ? directory + name : directory + '/' + name;
}

// With no slash, lastIndexOf gives -1 and the whole path is kept.
QByteArray LastName(const QByteArray& path) { return path.mid(path.lastIndexOf('/') + 1); }

QString DeletedDirectoryMessage(const QByteArray& deleted, const QByteArray& shown) {
    return QStringLiteral("The folder \"%1\" no longer exists. Showing \"%2\", the nearest folder "
                          "above it that still exists.")
        .arg(ShownName(deleted), ShownName(shown));
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TIndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenStoredPath(item->data(kPathRole).toByteArray()); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { FollowIfDeleted(); });
    connect(&existenceCheck_, &QTimer::timeout, this, [this] { FollowIfDeleted(); });
    existenceCheck_.start(kExistenceCheckMs);
}

void TDirectoryListBox::WatchShownDirectory() {
    // The old folder is dropped first, so only the shown folder is watched.
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (!directory_.isEmpty()) watcher_.addPath(Directory());
}

QString TDirectoryListBox::Directory() const { return QFile::decodeName(directory_); }

void TDirectoryListBox::ShowCurrentDirectory() {
    const QByteArray current = CurrentDirectoryPath();
    if (current.isEmpty()) {
        // When the current directory cannot be read back, the search starts from the shown folder
        // or, if none is shown yet, from where the deleted current directory was.
        ShowNearestExistingDirectory(directory_.isEmpty() ? DeletedCurrentDirectoryPath() : directory_);
        return;
    }
    directory_ = current;
    Rebuild();
}

bool TDirectoryListBox::FollowIfDeleted() {
    // The return value says whether the list had to move.
    if (DirectoryExists(directory_)) return false;
    ShowNearestExistingDirectory(directory_);
    return true;
}

void TDirectoryListBox::ShowNearestExistingDirectory(QByteArray deleted) {
    // deleted may be directory_ itself, so it is taken as a copy.
    directory_ = ChangeToNearestExistingDirectory(deleted);
    Rebuild();
    emit directoryChanged(Directory());
    emit directoryDeleted(DeletedDirectoryMessage(deleted, directory_));
}

// A row out of range gives an empty text.
QString TDirectoryListBox::PathOfEntry(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? QFile::decodeName(entry->data(kPathRole).toByteArray()) : QString();
}

void TDirectoryListBox::OpenPath(const QString& path) { OpenStoredPath(QFile::encodeName(path)); }

void TDirectoryListBox::OpenStoredPath(const QByteArray& path) {
    // An empty path, or the folder already shown, does nothing.
    if (path.isEmpty() || path == directory_) return;
    // A relative path means relative to the shown directory.
    if (DirectoryExists(directory_)) ChangeCurrentDirectory(directory_);
    // On failure the message goes out, and the shown folder is checked in case its loss caused the
    // failure.
    const QString failure = ChangeCurrentDirectory(path);
    if (!failure.isEmpty()) {
        emit openFailed(failure);
        FollowIfDeleted();
        return;
    }
    // The directory is read back from the system rather than taken from path, so relative paths
    // and ".." come back resolved.
    ShowCurrentDirectory();
    emit directoryChanged(Directory());
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter opens the selected row; any other key, or Enter with nothing selected, goes to the
    // list as usual.
    if (enter && currentItem()) {
        OpenStoredPath(currentItem()->data(kPathRole).toByteArray());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::Rebuild() {
    WatchShownDirectory();
    clear();
    const QList<QByteArray> levels = LevelsOf(directory_);
    for (int level = 0; level < levels.size(); ++level) {
        const bool current = level == levels.size() - 1;
        const QString name = level == 0 ? QStringLiteral("/") : ShownName(LastName(levels[level]));
        AddEntry(name, levels[level], level, current ? CurrentFolderIcon() : OpenFolderIcon());
    }
    // The shown folder's own row is selected before the subfolders are appended after it.
    setCurrentRow(count() - 1);

    // Subfolders sit one level below the last ancestor: "/home/ann" has levels 0 to 2, so its
    // subfolders are at 3.
    const int subdirectoryLevel = int(levels.size());
    for (const TDirectoryEntry& entry : ListDirectoryEntries(directory_, TEntryKind::Subdirectory))
        AddEntry(entry.shownName, JoinPath(directory_, entry.storedName), subdirectoryLevel,
                 ClosedFolderIcon());
}

void TDirectoryListBox::AddEntry(const QString& name, const QByteArray& path, int level,
                                 const QIcon& icon) {
    // Built with the list as parent, the item is appended and owned by the list.
    auto* entry = new QListWidgetItem(icon, name, this);
    entry->setData(kPathRole, path);
    entry->setData(kLevelRole, level);
}
