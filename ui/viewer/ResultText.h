#pragma once
// The words and numbers the viewer, the report and the status bar show for a
// result. Numbers use the program's decimal separator, like the form.

#include <QString>
#include <vector>

#include "ui/common/DisplayNumber.h"
#include "ui/viewer/ShownResult.h"

// "converged" or "not converged".
QString OutcomeText(const fluvane::TResultRecord& record);

// "Entrance pressure 0.175 MPa, uniformity 0.920, converged" for the status bar.
QString RunSummaryText(const fluvane::TResultRecord& record);

// One line of the summary table: a quantity, its unit and its value for each
// shown result; warning marks a value to show in red (a run that gave up).
struct TSummaryRow {
    QString quantity;
    QString unit;
    std::vector<QString> values;
    std::vector<bool> warning;
};

// Entrance pressure in MPa and Pa, uniformity, the smallest and largest
// Q_DIFF, outcome, iterations (the sweeps of the solve), then the fourteen
// inputs with their symbols and units.
std::vector<TSummaryRow> SummaryRows(const std::vector<TShownResult>& results);

// How many of those rows come before the inputs; the report sets them apart.
inline constexpr std::size_t kResultRowCount = 7;

// The warning for results whose iteration gave up, naming them; empty when
// every result converged.
QString GiveUpNoteText(const std::vector<TShownResult>& results);

// "<name>" or "<first name> + n more".
QString ResultsCaption(const std::vector<TShownResult>& results);
