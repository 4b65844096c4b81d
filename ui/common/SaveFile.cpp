#include "ui/common/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>

#include "run/CalculationRun.h"

namespace {

constexpr int kSavedNoteMs = 8000;

}  // namespace

bool WriteFileBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const bool written = file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool TellWritten(bool written, const QString& path, QStatusBar& status, fluvane::TRunMessages& messages) {
    const QString shown = QDir::toNativeSeparators(path);
    if (written)
        status.showMessage(QStringLiteral("Saved %1").arg(shown), kSavedNoteMs);
    else
        messages.ShowErrorMessage(QStringLiteral("\"%1\" cannot be written.").arg(shown).toStdString());
    return written;
}
