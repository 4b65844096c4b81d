/*
 * Joins the list's stored directory and the entry's stored name with one slash, so "/" gives
 * "/name".
 */
#include "ui/browser/FileListItemPath.h"

#include <QListWidgetItem>

#include "ui/browser/FileListBox.h"

QByteArray FileListItemPath(const TFileListBox& list, const QListWidgetItem& item) {
    QByteArray path = list.StoredDirectory();
    if (!path.endsWith('/')) path += '/';
    return path + list.StoredNameOfEntry(list.row(&item));
}
