/*
 * Turns /proc/self/mounts into the volumes a user keeps files on. ParseMountTable splits each line
 * into device, mount point and type, unescapes the first two, and classifies the kind from type
 * and path. It takes the label from ReadVolumeLabels' device map, or the source for a network
 * type, drops pseudo and system mounts, keeps only the last mount on each point, and sorts with
 * root first. MountedVolumes puts "/" first whenever the table lacks it. VolumeIndexOf and
 * VolumeCaption serve the drive selector.
 */
#include "ui/browser/MountTable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace {

const QSet<QString> kPseudoTypes = {
    "autofs",  "binfmt_misc", "bpf",     "cgroup",   "cgroup2",   "configfs",
    "debugfs", "devpts",      "devtmpfs", "efivarfs", "fusectl",   "fuse.gvfsd-fuse",
    "fuse.portal", "hugetlbfs", "mqueue", "nsfs",    "overlay",   "proc",
    "pstore",  "rpc_pipefs",  "securityfs", "selinuxfs", "squashfs", "sysfs",
    "tracefs",
};

const QSet<QString> kNetworkTypes = {
    "nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "ceph", "glusterfs", "davfs", "fuse.sshfs",
};

// Trees the system keeps for itself; removable media under /run/media are the
// exception users do keep files on.
const QStringList kSystemTrees = {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib"};

// The added slash keeps "/media2" from counting as under "/media".
bool IsUnder(const QString& path, const QString& tree) {
    return path == tree || path.startsWith(tree + u'/');
}

bool HoldsUserFiles(const TMountedVolume& volume) {
    // Root is tested first, so it is kept even when its type (overlay, squashfs) is in the pseudo
    // list.
    if (volume.path == u'/') return true;
    if (kPseudoTypes.contains(volume.type)) return false;
    // Checked before the system trees because "/run" is one of them.
    if (IsUnder(volume.path, QStringLiteral("/run/media"))) return true;
    return std::none_of(kSystemTrees.begin(), kSystemTrees.end(),
                        [&](const QString& tree) { return IsUnder(volume.path, tree); });
}

// The mount table writes blanks, tabs, newlines and backslashes as \ooo.
QString UnescapeOctal(const QByteArray& field) {
    QByteArray bytes;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits is decoded: "My\040Disk" gives "My
        // Disk". Any other backslash is kept as it is.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                bytes.append(char(code));
                i += 3;
                continue;
            }
        }
        bytes.append(field[i]);
    }
    // The decoded bytes become text through the local file name encoding.
    return QFile::decodeName(bytes);
}

TDriveKind KindOf(const QString& type, const QString& path) {
    if (kNetworkTypes.contains(type)) return TDriveKind::Network;
    if (type == u"tmpfs" || type == u"ramfs") return TDriveKind::Ram;
    if (type == u"iso9660" || type == u"udf") return TDriveKind::Optical;
    if (IsUnder(path, QStringLiteral("/media")) || IsUnder(path, QStringLiteral("/run/media")))
        return TDriveKind::Removable;
    return TDriveKind::Fixed;
}

}  // namespace

std::vector<TMountedVolume> ParseMountTable(const QByteArray& mountsText,
                                            const QHash<QString, QString>& labels) {
    std::vector<TMountedVolume> volumes;
    for (const QByteArray& line : mountsText.split('\n')) {
        // simplified trims the line and collapses runs of blanks. Blanks inside names are written
        // as \040, so splitting on spaces cannot cut a name. A blank line has too few fields and
        // is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        TMountedVolume volume;
        volume.device = UnescapeOctal(fields[0]);
        volume.path = UnescapeOctal(fields[1]);
        volume.type = QString::fromLatin1(fields[2]);
        volume.kind = KindOf(volume.type, volume.path);
        volume.label = volume.kind == TDriveKind::Network ? volume.device
                                                         : labels.value(volume.device);
        if (!HoldsUserFiles(volume)) continue;
        // A later mount on the same point hides the earlier one.
        std::erase_if(volumes, [&](const TMountedVolume& v) { return v.path == volume.path; });
        volumes.push_back(volume);
    }
    std::sort(volumes.begin(), volumes.end(), [](const TMountedVolume& a, const TMountedVolume& b) {
        // Root sorts before everything else; the rest sort by path text.
        if ((a.path == u'/') != (b.path == u'/')) return a.path == u'/';
        return a.path < b.path;
    });
    return volumes;
}

QHash<QString, QString> ReadVolumeLabels() {
    QHash<QString, QString> labels;
    QDirIterator links(QStringLiteral("/dev/disk/by-label"), QDir::Files | QDir::System);
    while (links.hasNext()) {
        const QFileInfo link(links.next());
        // udev writes characters unsafe in a file name as \xHH.
        QString label = link.fileName();
        // Each \xHH becomes one character ("My\x20Disk" gives "My Disk"), and the next search
        // starts just past the replaced character.
        for (qsizetype at = label.indexOf(QStringLiteral("\\x")); at >= 0;
             at = label.indexOf(QStringLiteral("\\x"), at + 1)) {
            bool ok = false;
            const int code = label.mid(at + 2, 2).toInt(&ok, 16);
            if (ok) label.replace(at, 4, QChar(code));
        }
        // Keyed by the link's resolved target, the device node itself.
        labels.insert(link.canonicalFilePath(), label);
    }
    return labels;
}

std::vector<TMountedVolume> MountedVolumes() {
    QFile mounts(QStringLiteral("/proc/self/mounts"));
    QByteArray text;
    // An unreadable table leaves the text empty, so only the root inserted below is listed.
    if (mounts.open(QIODevice::ReadOnly)) text = mounts.readAll();
    std::vector<TMountedVolume> volumes = ParseMountTable(text, ReadVolumeLabels());
    if (volumes.empty() || volumes.front().path != u'/') {
        volumes.insert(volumes.begin(), TMountedVolume{QStringLiteral("/"), {}, {}, TDriveKind::Fixed, {}});
    }
    return volumes;
}

QString VolumeCaption(const TMountedVolume& volume) {
    if (volume.label.isEmpty()) return volume.path;
    if (volume.kind == TDriveKind::Network) return volume.path + u' ' + volume.label;
    return volume.path + QStringLiteral(" [") + volume.label + u']';
}

int VolumeIndexOf(const std::vector<TMountedVolume>& volumes, const QString& directory) {
    int best = -1;
    qsizetype bestLength = -1;
    // The longest holding mount point wins: for "/home/x", "/home" beats "/". The strict > keeps
    // the first of equal lengths. The result is -1 only when no root entry is present and nothing
    // matches.
    for (int i = 0; i < int(volumes.size()); ++i) {
        const QString& path = volumes[i].path;
        const bool holds = path == u'/' || IsUnder(directory, path);
        if (holds && path.size() > bestLength) {
            best = i;
            bestLength = path.size();
        }
    }
    return best;
}
