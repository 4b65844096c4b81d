#pragma once
// The one-page PDF report for design reviews: title, the inputs, the summary
// and the five plots as vector drawings, on A4.

#include <QString>
#include <vector>

#include "ui/viewer/ShownResult.h"

// False when the file cannot be written.
bool WriteResultReport(const QString& path, const std::vector<TShownResult>& results);
