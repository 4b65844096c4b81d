#pragma once
// The viewer's summary: a red note for a run that gave up, and a table of
// entrance pressure, uniformity, outcome, sweeps and the fourteen inputs, one
// column per shown result.

#include <QWidget>
#include <vector>

#include "ui/viewer/ShownResult.h"

class QLabel;
class QTableWidget;

class TResultSummary : public QWidget {
public:
    explicit TResultSummary(QWidget* parent);

    void ShowResults(const std::vector<TShownResult>& results);

    // The width that shows every column of the table whole.
    int WholeTableWidth() const;

    QLabel* GiveUpNote() const { return giveUpNote_; }
    QTableWidget* Table() const { return table_; }

private:
    QLabel* giveUpNote_;
    QTableWidget* table_;
};
