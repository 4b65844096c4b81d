#pragma once
// The mounted file systems a user keeps files on, as the drive selector lists
// them: the root first, then the others by path.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

#include "ui/browser/BrowserIcons.h"

struct TMountedVolume {
    QString path;    // the mount point
    QString device;  // the mount source as the mount table has it
    QString type;    // the file system type
    TDriveKind kind = TDriveKind::Fixed;
    QString label;   // the volume label, or for a network file system its source
};

// From the text of a mount table (/proc/self/mounts); labels maps a device path
// to its volume label. Pseudo and system file systems are left out.
std::vector<TMountedVolume> ParseMountTable(const QByteArray& mountsText,
                                            const QHash<QString, QString>& labels);

// Device path → volume label, from /dev/disk/by-label.
QHash<QString, QString> ReadVolumeLabels();

// The machine's volumes now.
std::vector<TMountedVolume> MountedVolumes();

// "path [label]" or "path source", or the path alone.
QString VolumeCaption(const TMountedVolume& volume);

// The volume whose mount point holds the directory, by the longest match; -1 if none.
int VolumeIndexOf(const std::vector<TMountedVolume>& volumes, const QString& directory);
