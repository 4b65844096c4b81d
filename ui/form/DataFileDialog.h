#pragma once
// The open-file dialog for data files, set up once and kept for the whole run,
// so its file name box starts with the path chosen the time before.

#include <QFileDialog>

#include "ui/form/DataFileChooser.h"

class TDataFileDialog : public TDataFileChooser {
public:
    TDataFileDialog();

    std::optional<QString> ChooseDataFile(const QString& directory) override;

    // The dialog itself, for a look at how it is set up.
    QFileDialog& Dialog() { return dialog_; }

private:
    QFileDialog dialog_;
    QString lastPath_;
};
