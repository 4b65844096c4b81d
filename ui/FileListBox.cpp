/*
 * Fills a single-selection list with the names of the files in one stored directory, sorted by
 * name without regard to case. SetDirectory stores the directory and fills at once; Refresh first
 * makes that directory the process's current one and refills only when that worked, otherwise
 * returning the failure text.
 */
#include "FileListBox.h"

#include <QApplication>
#include <QDir>

#include "CurrentDirectory.h"

namespace {

// A long list takes a moment to fill; past this many entries the cursor says so.
constexpr int kBusyCursorFromEntry = 100;

}  // namespace

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TFileListBox::SetDirectory(const QString& directory) {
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
    const QStringList names = QDir(directory_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    bool busy = false;
    for (const QString& name : names) {
        addItem(name);
        // The wait cursor goes up once, as the 101st entry is added, and comes down after the last
        // one.
        if (count() == kBusyCursorFromEntry + 1) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            busy = true;
        }
    }
    if (busy) QApplication::restoreOverrideCursor();
}
