#pragma once
// The file a double-click in the file list means.

#include <QString>

class QListWidgetItem;
class TFileListBox;

// The entry's name joined with the directory the list shows.
QString FileListItemPath(const TFileListBox& list, const QListWidgetItem& item);
