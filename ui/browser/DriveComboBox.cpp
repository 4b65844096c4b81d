/*
 * Keeps the volume selector in step with the shown directory. ShowDriveOf selects the volume whose
 * mount point matches the directory longest and records the directory under that mount point.
 * Choosing another entry emits driveChosen with the recorded directory while it still exists,
 * otherwise with the bare mount point. The list is read again on construction, when the source is
 * replaced and each time the popup opens.
 */
#include "ui/browser/DriveComboBox.h"

#include "ui/browser/CurrentDirectory.h"

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent) {
    ReadVolumes();
    connect(this, &QComboBox::activated, this, &TDriveComboBox::OnActivated);
}

void TDriveComboBox::ShowDriveOf(const QString& directory) {
    shownDirectory_ = directory;
    const int index = VolumeIndexOf(volumes_, directory);
    // A directory that no listed volume holds leaves the selection alone and is not recorded.
    if (index < 0) return;
    lastDirectoryOn_.insert(volumes_[index].path, directory);
    setCurrentIndex(index);
}

QString TDriveComboBox::Drive() const {
    const int index = currentIndex();
    return index >= 0 && index < int(volumes_.size()) ? volumes_[index].path : QString();
}

void TDriveComboBox::SetVolumeSource(std::function<std::vector<TMountedVolume>()> source) {
    volumeSource_ = std::move(source);
    ReadVolumes();
    ShowDriveOf(shownDirectory_);
}

// Media come and go while the program runs, so the list is read as it opens.
void TDriveComboBox::showPopup() {
    ReadVolumes();
    ShowDriveOf(shownDirectory_);
    QComboBox::showPopup();
}

void TDriveComboBox::ReadVolumes() {
    volumes_ = volumeSource_();
    // Without this, clear and addItem would move the current index and emit signals while the list
    // is half built.
    const QSignalBlocker quiet(this);
    clear();
    for (const TMountedVolume& volume : volumes_)
        addItem(DriveIcon(volume.kind), VolumeCaption(volume));
}

void TDriveComboBox::OnActivated(int index) {
    if (index < 0 || index >= int(volumes_.size())) return;
    const QString mountPath = volumes_[index].path;
    // Choosing the volume that already holds the shown directory emits nothing, so the view does
    // not jump back to the remembered directory.
    if (VolumeIndexOf(volumes_, shownDirectory_) == index) return;
    const QString last = lastDirectoryOn_.value(mountPath);
    emit driveChosen(DirectoryExists(last) ? last : mountPath);
}
