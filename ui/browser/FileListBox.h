#pragma once
// The file list: the ordinary, non-hidden files of its directory, which is the
// directory the directory list shows. Each entry keeps its name's bytes as the
// file system stores them.

#include <QByteArray>
#include <QListWidget>
#include <QString>

class TFileListBox : public QListWidget {
public:
    explicit TFileListBox(QWidget* parent);

    QString Directory() const;
    // The directory as the file system stores its path.
    QByteArray StoredDirectory() const { return directory_; }

    // The file name of the entry as the file system stores it.
    QByteArray StoredNameOfEntry(int row) const;

    // Takes the directory (already the current directory) and lists its files.
    void SetDirectory(const QByteArray& directory);

    // Lists the files anew. Makes the list's directory current again first;
    // returns the reason when it cannot, and then leaves the list as it was.
    QString Refresh();

private:
    void FillList();

    QByteArray directory_;
};
