/*
 * Shows the summary of the results on screen: a bold note in the warning colour above a read-only
 * table. The table has Quantity and Unit columns, then one column per result. ShowResults rebuilds
 * both from GiveUpNoteText and SummaryRows on every call. WholeTableWidth tells how wide the
 * widget must be for every column to show without sideways scrolling.
 */
#include "ui/viewer/ResultSummary.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/Palette.h"
#include "ui/viewer/ResultText.h"

namespace {

QTableWidgetItem* NewItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // The cells can be selected but not edited.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

TResultSummary::TResultSummary(QWidget* parent)
    : QWidget(parent), giveUpNote_(new QLabel(this)), table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("summary"));
    giveUpNote_->setObjectName(QStringLiteral("giveUpNote"));
    giveUpNote_->setWordWrap(true);
    QPalette notePalette = giveUpNote_->palette();
    // The warning colour is taken from the widget's palette once, at construction.
    notePalette.setColor(QPalette::WindowText, WarningColour(palette()));
    giveUpNote_->setPalette(notePalette);
    QFont noteFont = giveUpNote_->font();
    noteFont.setBold(true);
    giveUpNote_->setFont(noteFont);

    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setAlternatingRowColors(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(giveUpNote_);
    layout->addWidget(table_, 1);
}

void TResultSummary::ShowResults(const std::vector<TShownResult>& results) {
    const QString note = GiveUpNoteText(results);
    giveUpNote_->setText(note);
    giveUpNote_->setVisible(!note.isEmpty());

    const std::vector<TSummaryRow> rows = SummaryRows(results);
    // clear() drops the items and the header labels, and the counts are then set anew. For
    // example, two results give 2 + 2 = 4 columns.
    table_->clear();
    table_->setRowCount(int(rows.size()));
    table_->setColumnCount(2 + int(results.size()));
    QStringList headings = {QStringLiteral("Quantity"), QStringLiteral("Unit")};
    for (const TShownResult& result : results) headings.append(result.name);
    table_->setHorizontalHeaderLabels(headings);
    const QColor warning = WarningColour(palette());
    for (int r = 0; r < int(rows.size()); ++r) {
        table_->setItem(r, 0, NewItem(rows[r].quantity));
        table_->setItem(r, 1, NewItem(rows[r].unit));
        // Each row's values and warning must hold an entry for every result.
        for (int c = 0; c < int(results.size()); ++c) {
            QTableWidgetItem* item = NewItem(rows[r].values[c]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Flagged values are shown both in the warning colour and in bold.
            if (rows[r].warning[c]) {
                item->setForeground(warning);
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table_->setItem(r, 2 + c, item);
        }
    }
}

int TResultSummary::WholeTableWidth() const {
    // The columns are sized to their contents first, so the header length is the width they need.
    // Both frame edges and a vertical scroll bar's width are added, so the width holds even when
    // that bar shows.
    table_->resizeColumnsToContents();
    return table_->horizontalHeader()->length() + 2 * table_->frameWidth() +
           table_->verticalScrollBar()->sizeHint().width();
}
