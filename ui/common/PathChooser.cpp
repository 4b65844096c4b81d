/*
 * Answers the path chooser with Qt's own file dialogs rather than the desktop's, the same kind the
 * data file dialog uses.
 */
#include "ui/common/PathChooser.h"

#include <QFileDialog>

QStringList TPathDialogs::ChooseFilesToOpen(QWidget* parent, const QString& title, const QString& directory,
                                            const QString& filter) {
    return QFileDialog::getOpenFileNames(parent, title, directory, filter, nullptr,
                                         QFileDialog::DontUseNativeDialog);
}

std::optional<QString> TPathDialogs::ChooseFileToSave(QWidget* parent, const QString& title,
                                                      const QString& suggestedPath, const QString& filter) {
    const QString path = QFileDialog::getSaveFileName(parent, title, suggestedPath, filter, nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // Qt gives an empty path when the user cancels; it becomes nothing, so a caller cannot take it
    // for a file name.
    if (path.isEmpty()) return std::nullopt;
    return path;
}
