// Which mounted file systems the drive selector offers, and how it names them.

#include <QTest>

#include "ui/browser/MountTable.h"

namespace {

// Collects each volume's caption from VolumeCaption, in the order the volumes come.
QStringList Captions(const std::vector<TMountedVolume>& volumes) {
    QStringList captions;
    for (const TMountedVolume& volume : volumes) captions.append(VolumeCaption(volume));
    return captions;
}

// The table follows the mount-table format of device, mount point, type, options and two numbers.
// \040 is the escaped space that the parser must turn back into a space in the mount point.
const QByteArray kDesktopMounts =
    "proc /proc proc rw,nosuid 0 0\n"
    "sysfs /sys sysfs rw 0 0\n"
    "udev /dev devtmpfs rw 0 0\n"
    "tmpfs /run tmpfs rw 0 0\n"
    "/dev/nvme0n1p2 / ext4 rw,relatime 0 0\n"
    "tmpfs /dev/shm tmpfs rw 0 0\n"
    "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
    "/dev/nvme0n1p1 /boot/efi vfat rw 0 0\n"
    "/dev/nvme0n1p3 /home ext4 rw 0 0\n"
    "tmpfs /tmp tmpfs rw 0 0\n"
    "/dev/loop3 /snap/core/123 squashfs ro 0 0\n"
    "server:/export/designs /mnt/designs nfs4 rw 0 0\n"
    "//nas/share /mnt/nas cifs rw 0 0\n"
    "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
    "/dev/sr0 /run/media/ann/DISC iso9660 ro 0 0\n"
    "tmpfs /run/user/1000 tmpfs rw 0 0\n"
    "gvfsd-fuse /run/user/1000/gvfs fuse.gvfsd-fuse rw 0 0\n"
    "binfmt_misc /proc/sys/fs/binfmt_misc binfmt_misc rw 0 0\n";

}  // namespace

class MountTable : public QObject {
    Q_OBJECT
private slots:
    void aDesktopsVolumes() {
        // Labels map a device to a volume label, which appears in brackets after the mount point.
        const QHash<QString, QString> labels = {{"/dev/nvme0n1p3", "Home"}, {"/dev/sdb1", "USB STICK"}};
        const auto volumes = ParseMountTable(kDesktopMounts, labels);
        // Pseudo file systems, /run, /dev/shm, /boot/efi, the squashfs mount and the per-user run
        // mounts are left out, while /tmp is kept. Network volumes show their source after the
        // mount point. The order differs from the input (/tmp came third), so captions are sorted
        // by mount point.
        QCOMPARE(Captions(volumes), (QStringList{
                                        "/",
                                        "/home [Home]",
                                        "/media/ann/USB STICK [USB STICK]",
                                        "/mnt/designs server:/export/designs",
                                        "/mnt/nas //nas/share",
                                        "/run/media/ann/DISC",
                                        "/tmp",
                                    }));
    }

    void kindsOfVolume_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("kind");
        QTest::newRow("disk") << QByteArray("/dev/sda2 /data xfs rw 0 0") << int(TDriveKind::Fixed);
        QTest::newRow("stick") << QByteArray("/dev/sdb1 /media/ann/STICK vfat rw 0 0") << int(TDriveKind::Removable);
        QTest::newRow("nfs") << QByteArray("srv:/x /mnt/x nfs rw 0 0") << int(TDriveKind::Network);
        // A fuse.sshfs type counts as a network volume, like nfs.
        QTest::newRow("sshfs") << QByteArray("ann@srv: /mnt/s fuse.sshfs rw 0 0") << int(TDriveKind::Network);
        QTest::newRow("disc") << QByteArray("/dev/sr0 /mnt/cd iso9660 ro 0 0") << int(TDriveKind::Optical);
        QTest::newRow("tmpfs") << QByteArray("tmpfs /tmp tmpfs rw 0 0") << int(TDriveKind::Ram);
    }

    void kindsOfVolume() {
        QFETCH(QByteArray, line);
        QFETCH(int, kind);
        // A root line is put in front, so the row's own volume is always the second of two.
        const auto volumes = ParseMountTable("/dev/vda / ext4 rw 0 0\n" + line + "\n", {});
        QCOMPARE(volumes.size(), size_t(2));
        QCOMPARE(int(volumes[1].kind), kind);
    }

    // Containers mount their root from an overlay, which is otherwise left out.
    void anOverlayRootIsStillTheRoot() {
        // The overlay on / is kept as the root, while the overlay mounted deeper is dropped.
        const auto volumes = ParseMountTable("overlay / overlay rw 0 0\n"
                                             "overlay /var/lib/docker/overlay2/x/merged overlay rw 0 0\n",
                                             {});
        QCOMPARE(Captions(volumes), QStringList{"/"});
    }

    void aLaterMountOnTheSamePointHidesTheEarlier() {
        // /mnt/a is mounted twice; only the later sdc1 entry stays, and it carries its NEW label.
        const auto volumes = ParseMountTable("/dev/vda / ext4 rw 0 0\n"
                                             "/dev/sdb1 /mnt/a ext4 rw 0 0\n"
                                             "/dev/sdc1 /mnt/a vfat rw 0 0\n",
                                             {{"/dev/sdc1", "NEW"}});
        QCOMPARE(Captions(volumes), (QStringList{"/", "/mnt/a [NEW]"}));
    }

    // With /, /home and /home/ann/nas mounted, the expected indices are 0, 1 and 2 in that sorted
    // order.
    void theVolumeOfADirectoryIsTheLongestMountAboveIt_data() {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<int>("index");
        QTest::newRow("root itself") << "/" << 0;
        QTest::newRow("under root") << "/usr/share" << 0;
        QTest::newRow("a mount point") << "/home" << 1;
        QTest::newRow("under a mount") << "/home/ann/cases" << 1;
        // /homework only shares a prefix with /home, so it falls to / at index 0. Matching is by
        // whole path components.
        QTest::newRow("name sharing a prefix") << "/homework" << 0;
        // Both /home and the nas mount lie above this path; the longer mount wins, giving index 2.
        QTest::newRow("nested mount") << "/home/ann/nas/x" << 2;
    }

    void theVolumeOfADirectoryIsTheLongestMountAboveIt() {
        QFETCH(QString, directory);
        QFETCH(int, index);
        const auto volumes = ParseMountTable("/dev/vda / ext4 rw 0 0\n"
                                             "/dev/vdb /home ext4 rw 0 0\n"
                                             "srv:/n /home/ann/nas nfs rw 0 0\n",
                                             {});
        QCOMPARE(VolumeIndexOf(volumes, directory), index);
    }
};

QTEST_MAIN(MountTable)
#include "tst_mount_table.moc"
