/*
 * Writes the files the menus save or export and reports the result. WriteFileDrawn collects the
 * content in a memory buffer and hands its bytes to WriteFileBytes. TellWritten then turns the
 * result into a status-bar note or an error message.
 */
#include "ui/common/SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStatusBar>

#include "run/CalculationRun.h"
#include "textfiles/WholeFileWrite.h"

namespace {

// How long, in milliseconds, the "Saved" note stays in the status bar.
constexpr int kSavedNoteMs = 8000;

}  // namespace

TWriteFailure WriteFileBytes(const QString& path, const std::string& bytes) {
    if (path.isEmpty()) return QStringLiteral("no file name");
    // encodeName gives the path in the file system's 8-bit encoding for the byte-based writer, and
    // the failure text is decoded back from the local 8-bit encoding.
    const std::optional<std::string> failure = fluvane::WriteWholeFile(QFile::encodeName(path).toStdString(), bytes);
    if (failure) return QString::fromLocal8Bit(*failure);
    return std::nullopt;
}

TWriteFailure WriteFileDrawn(const QString& path, const std::function<TWriteFailure(QIODevice&)>& draw) {
    QByteArray content;
    QBuffer buffer(&content);
    if (!buffer.open(QIODevice::WriteOnly)) return buffer.errorString();
    // A failure reported by draw stops the save here, so nothing reaches the disk.
    if (TWriteFailure failure = draw(buffer)) return failure;
    buffer.close();
    return WriteFileBytes(path, content.toStdString());
}

bool TellWritten(const TWriteFailure& failure, const QString& path, QStatusBar& status,
                 fluvane::TRunMessages& messages) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!failure)
        status.showMessage(QStringLiteral("Saved %1").arg(shown), kSavedNoteMs);
    else
        messages.ShowErrorMessage(QStringLiteral("\"%1\" cannot be written: %2").arg(shown, *failure).toStdString());
    return !failure;
}
