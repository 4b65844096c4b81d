/*
 * Makes the viewer's TShownResult from either a result file or the run just made. Results read
 * from a file are marked fromFile, so their figures keep the file's digits; the last run keeps the
 * default false.
 */
#include "ui/viewer/ShownResult.h"

#include <QFileInfo>

#include "ui/browser/DirectoryEntries.h"
#include "textfiles/ResultFileReader.h"

TShownResult ReadShownResult(const QByteArray& storedPath) {
    const QFileInfo file(QString::fromLocal8Bit(storedPath));
    // The name is taken from the bytes after the last '/'. Without a '/', lastIndexOf gives -1 and
    // the whole path is used.
    const QByteArray storedName = storedPath.mid(storedPath.lastIndexOf('/') + 1);
    // completeBaseName drops only the last suffix, so "a.b.txt" gives the stem "a.b".
    return {ShownName(storedName), fluvane::ReadResultFile(storedPath.toStdString()), file.completeBaseName(), true};
}

TShownResult LastRunResult(const fluvane::TResultRecord& record, const QString& resultFileName) {
    // fromFile is left out here, so it stays false and the figures get six significant digits.
    return {QStringLiteral("last run (%1)").arg(resultFileName), record,
            QFileInfo(resultFileName).completeBaseName()};
}
