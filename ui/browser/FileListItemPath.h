#pragma once
// The file a double-click in the file list means.

#include <QByteArray>

class QListWidgetItem;
class TFileListBox;

// The entry's stored name joined with the directory the list shows, as the
// file system spells them: a name that is not valid UTF-8 still opens.
QByteArray FileListItemPath(const TFileListBox& list, const QListWidgetItem& item);
