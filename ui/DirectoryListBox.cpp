/*
 * A list widget that shows the current directory as a path. It lists one entry for each level from
 * "/" down to the current directory, then that directory's subdirectories. Each item carries its
 * full path and indent level in custom roles, which TIndentDelegate reads when painting. A
 * double-click or Enter on an entry calls OpenPath, which changes the process's current directory,
 * rebuilds the list from it and emits directoryChanged, or emits openFailed with the message.
 */
#include "DirectoryListBox.h"

#include <QDir>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include "BrowserIcons.h"
#include "CurrentDirectory.h"

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPerLevel = 4;

// Moves each entry right by its depth below "/".
class TIndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        // Only the left edge moves, by 4 pixels per level, so an entry at level 3 starts 12 pixels
        // in.
        indented.rect.adjust(kIndentPerLevel * index.data(kLevelRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

// "/home/ann" gives "/", "/home", "/home/ann".
QStringList LevelsOf(const QString& directory) {
    QStringList levels{QStringLiteral("/")};
    // SkipEmptyParts drops the empty name before the first slash and any doubled slash, so "//a/"
    // gives "/", "/a".
    const QStringList names = directory.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (const QString& name : names) {
        path += u'/' + name;
        levels.append(path);
    }
    return levels;
}

QString JoinPath(const QString& directory, const QString& name) {
    // At the root this gives "/usr" rather than "//usr".
    return directory.endsWith(u'/') ? directory + name : directory + u'/' + name;
}

}  // namespace

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new TIndentDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OpenPath(PathOfEntry(row(item))); });
}

void TDirectoryListBox::ShowCurrentDirectory() {
    directory_ = CurrentDirectory();
    Rebuild();
}

QString TDirectoryListBox::PathOfEntry(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(kPathRole).toString() : QString();
}

void TDirectoryListBox::OpenPath(const QString& path) {
    // An empty path (no item at that row) or the directory already shown does nothing and emits no
    // signal.
    if (path.isEmpty() || path == directory_) return;
    // A relative path means relative to the shown directory.
    if (DirectoryExists(directory_)) ChangeCurrentDirectory(directory_);
    const QString failure = ChangeCurrentDirectory(path);
    if (!failure.isEmpty()) {
        emit openFailed(failure);
        return;
    }
    // The list is rebuilt from what the system now reports as current, not from the path as it was
    // given.
    ShowCurrentDirectory();
    emit directoryChanged(directory_);
}

void TDirectoryListBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with no current row falls through to the base class like any other key.
    if (enter && currentRow() >= 0) {
        OpenPath(PathOfEntry(currentRow()));
        return;
    }
    QListWidget::keyPressEvent(event);
}

void TDirectoryListBox::Rebuild() {
    clear();
    const QStringList levels = LevelsOf(directory_);
    for (int level = 0; level < levels.size(); ++level) {
        const bool current = level == levels.size() - 1;
        // Level 0 keeps "/" as its name; deeper levels show only their last name.
        const QString name = level == 0 ? levels[0] : QDir(levels[level]).dirName();
        AddEntry(name, levels[level], level, current ? CurrentFolderIcon() : OpenFolderIcon());
    }
    // At this point the last row is the current directory's entry, so it becomes the selected row.
    setCurrentRow(count() - 1);

    // Subdirectories sit one level deeper than the current directory's entry, whose level is
    // levels.size() − 1.
    const int subdirectoryLevel = int(levels.size());
    const QStringList names =
        QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        AddEntry(name, JoinPath(directory_, name), subdirectoryLevel, ClosedFolderIcon());
}

void TDirectoryListBox::AddEntry(const QString& name, const QString& path, int level,
                                 const QIcon& icon) {
    // Passing the list as parent appends the item; the list owns it and clear() deletes it.
    auto* entry = new QListWidgetItem(icon, name, this);
    entry->setData(kPathRole, path);
    entry->setData(kLevelRole, level);
}
