#include "ui/form/DataFileDialog.h"

#include <QLineEdit>

TDataFileDialog::TDataFileDialog() {
    // Qt's own dialog rather than the desktop's: it behaves the same everywhere
    // and lets the file name box keep the previous path.
    dialog_.setOption(QFileDialog::DontUseNativeDialog);
    dialog_.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name need not exist; reading it then reports that it cannot open.
    dialog_.setFileMode(QFileDialog::AnyFile);
    dialog_.setNameFilter(QStringLiteral("Text File (*.txt)"));
    dialog_.setSizeGripEnabled(true);
}

std::optional<QString> TDataFileDialog::ChooseDataFile(const QString& directory) {
    dialog_.setDirectory(directory);
    // Set after the directory, so the box shows the whole earlier path while
    // the dialog still opens in the shown directory.
    if (auto* fileName = dialog_.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        fileName->setText(lastPath_);
    if (dialog_.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog_.selectedFiles();
    if (chosen.size() != 1) return std::nullopt;
    lastPath_ = chosen.front();
    return lastPath_;
}
