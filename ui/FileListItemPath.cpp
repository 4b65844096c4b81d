#include "FileListItemPath.h"

#include <QDir>
#include <QListWidgetItem>

#include "FileListBox.h"

QString FileListItemPath(const TFileListBox& list, const QListWidgetItem& item) {
    return QDir(list.Directory()).filePath(item.text());
}
