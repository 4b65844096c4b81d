#include "ui/browser/FileListBox.h"

#include <QApplication>
#include <QFile>

#include "ui/browser/CurrentDirectory.h"
#include "ui/browser/DirectoryEntries.h"

namespace {

// A long list takes a moment to fill; past this many entries the cursor says so.
constexpr int kBusyCursorFromEntry = 100;
constexpr int kStoredNameRole = Qt::UserRole;

}  // namespace

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString TFileListBox::Directory() const { return QFile::decodeName(directory_); }

QByteArray TFileListBox::StoredNameOfEntry(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(kStoredNameRole).toByteArray() : QByteArray();
}

void TFileListBox::SetDirectory(const QByteArray& directory) {
    directory_ = directory;
    FillList();
}

QString TFileListBox::Refresh() {
    const QString failure = ChangeCurrentDirectory(directory_);
    if (failure.isEmpty()) FillList();
    return failure;
}

void TFileListBox::FillList() {
    clear();
    bool busy = false;
    for (const TDirectoryEntry& file : ListDirectoryEntries(directory_, TEntryKind::OrdinaryFile)) {
        // Filled before it joins the list, so the list hears of each entry once.
        auto* entry = new QListWidgetItem(file.shownName);
        entry->setData(kStoredNameRole, file.storedName);
        addItem(entry);
        if (count() == kBusyCursorFromEntry + 1) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busy = true;
        }
    }
    if (busy) QApplication::restoreOverrideCursor();
}
