/*
 * Joins the list's stored directory and the entry's stored name as raw bytes, adding a slash only
 * when the directory lacks one.
 */
#include "FileListItemPath.h"

#include <QListWidgetItem>

#include "FileListBox.h"

QByteArray FileListItemPath(const TFileListBox& list, const QListWidgetItem& item) {
    QByteArray path = list.StoredDirectory();
    if (!path.endsWith('/')) path += '/';
    return path + list.StoredNameOfEntry(list.row(&item));
}
