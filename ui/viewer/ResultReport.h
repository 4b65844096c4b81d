#pragma once
// The one-page PDF report for design reviews: title, the inputs, the summary
// and the five plots as vector drawings, on A4.

#include <QString>
#include <vector>

#include "ui/common/SaveFile.h"
#include "ui/viewer/ShownResult.h"

// Writes the file whole or leaves it as it was, and tells why not.
TWriteFailure WriteResultReport(const QString& path, const std::vector<TShownResult>& results);
