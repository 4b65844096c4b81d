#pragma once
// The drive selector. A Linux machine has no drive letters; its "drives" are the
// mounted file systems that hold user files. Like a drive, each remembers the
// directory last shown on it, and choosing it returns there.

#include <QComboBox>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "ui/browser/MountTable.h"

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDriveComboBox(QWidget* parent);

    // Selects the volume that holds the directory and remembers the directory
    // as that volume's own.
    void ShowDriveOf(const QString& directory);

    // The mount point of the selected volume.
    QString Drive() const;

    // Where the list of volumes comes from (the machine's mount table unless
    // told otherwise); read again at once.
    void SetVolumeSource(std::function<std::vector<TMountedVolume>()> source);

signals:
    // The user chose another volume; this is the directory to go to on it.
    void driveChosen(const QString& directory);

protected:
    void showPopup() override;

private:
    void ReadVolumes();
    void OnActivated(int index);

    std::function<std::vector<TMountedVolume>()> volumeSource_ = MountedVolumes;
    std::vector<TMountedVolume> volumes_;
    QHash<QString, QString> lastDirectoryOn_;
    QString shownDirectory_;
};
