#pragma once
// A result as the viewer lists it: the record and the name it goes by in
// titles, legends and tables (the file name, or the last run's).

#include <QString>

#include "textfiles/ResultRecord.h"

struct TShownResult {
    QString name;
    fluvane::TResultRecord record;
    QString fileStem;  // the result file's name without its suffix, for export names
    // Read from a result file: its figures hold the digits the file holds,
    // and are shown with just those.
    bool fromFile = false;
};

// The result in the file at the path, as the file system spells it, named by
// its file name. Throws fluvane::EResultFileFormat, with the reader's message,
// for a file that is not a result file or cannot be read.
TShownResult ReadShownResult(const QByteArray& storedPath);

// The run just made, named after its result file as typed in the form.
TShownResult LastRunResult(const fluvane::TResultRecord& record, const QString& resultFileName);
