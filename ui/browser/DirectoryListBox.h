#pragma once
// The directory list: the levels from "/" down to the shown directory, then the
// shown directory's subdirectories. The shown directory is always the process's
// current directory; opening another one changes both or neither. Paths are
// kept as the bytes the system uses, so every name can be entered.

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QString>
#include <QTimer>

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent);

    // The directory shown, which is also the current directory.
    QString Directory() const;
    QByteArray DirectoryPath() const { return directory_; }

    // Shows the current directory as it stands, without changing it. When the
    // current directory has been deleted, goes to its nearest existing parent
    // as FollowIfDeleted does.
    void ShowCurrentDirectory();

    // When the shown directory is no longer there, makes its nearest existing
    // parent current and shows it, then sends directoryChanged and
    // directoryDeleted. Tells whether it did.
    bool FollowIfDeleted();

    // The full path an entry stands for.
    QString PathOfEntry(int row) const;

    // Enters the path: the current directory changes, the list follows, and
    // directoryChanged is sent. When the path cannot be entered nothing changes
    // and openFailed carries the reason.
    void OpenPath(const QString& path);

signals:
    void directoryChanged(const QString& directory);
    void openFailed(const QString& message);
    // The message that the shown directory is gone and which one is shown now.
    void directoryDeleted(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OpenStoredPath(const QByteArray& path);
    void ShowNearestExistingDirectory(QByteArray deleted);
    void Rebuild();
    void AddEntry(const QString& name, const QByteArray& path, int level, const QIcon& icon);
    void WatchShownDirectory();

    QByteArray directory_;
    // Tell of the shown directory's deletion while the program runs: the
    // watcher at once, the timer also when a folder above it is renamed.
    QFileSystemWatcher watcher_;
    QTimer existenceCheck_;
};
