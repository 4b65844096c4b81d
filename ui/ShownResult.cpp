/*
 * Builds the entry the result viewer shows: a label, the result record and a short name. The short
 * name is the file name without its last suffix.
 */
#include "ShownResult.h"

#include <QFile>
#include <QFileInfo>

#include "ResultFileReader.h"

TShownResult ReadShownResult(const QString& path) {
    const QFileInfo file(path);
    // The path goes to the reader as the file system's bytes, not as decoded text.
    return {file.fileName(), fluvane::ReadResultFile(QFile::encodeName(path).toStdString()),
            file.completeBaseName()};
}

TShownResult LastRunResult(const fluvane::TResultRecord& record, const QString& resultFileName) {
    // The record of the run just made is used as it is; only the file name supplies the label and
    // short name.
    return {QStringLiteral("last run (%1)").arg(resultFileName), record,
            QFileInfo(resultFileName).completeBaseName()};
}
