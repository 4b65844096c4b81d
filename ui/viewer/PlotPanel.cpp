/*
 * Builds one plot's widget: the chart view on top, taking all spare height, and below it a row
 * with the readout label and three flat tool buttons. The view hands the text for the point under
 * the cursor to its onReadout callback, which puts it in the label. The PNG and SVG buttons pass
 * the panel to onExportPng or onExportSvg, and do nothing while those are empty.
 */
#include "ui/viewer/PlotPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/viewer/PlotView.h"

TPlotPanel::TPlotPanel(TPlotKind kind, QWidget* parent)
    : QWidget(parent), kind_(kind), view_(new TPlotView(this)), readout_(new QLabel(this)) {
    // For example "plot-qdiff" for the outflow deviation, so each of the five kinds gets its own
    // name.
    setObjectName(QStringLiteral("plot-") + PlotFileStem(kind));
    view_->setMinimumSize(320, 240);
    readout_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A width of 1 lets the label shrink below its text, so a long readout does not widen the
    // panel.
    readout_->setMinimumWidth(1);
    view_->onReadout = [this](const QString& text) { readout_->setText(text); };

    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    // Stretch 1 gives the readout all spare width and pushes the buttons to the right.
    row->addWidget(readout_, 1);
    QToolButton* reset = NewButton(QStringLiteral("Reset zoom"),
                                   QStringLiteral("Show the whole plot again (or double-click it). Drag a "
                                                  "rectangle or turn the wheel to zoom."));
    connect(reset, &QToolButton::clicked, this, [this] { view_->ResetZoom(); });
    row->addWidget(reset);
    QToolButton* png = NewButton(QStringLiteral("PNG…"), QStringLiteral("Save this plot as a PNG picture"));
    connect(png, &QToolButton::clicked, this, [this] { if (onExportPng) onExportPng(*this); });
    row->addWidget(png);
    QToolButton* svg = NewButton(QStringLiteral("SVG…"), QStringLiteral("Save this plot as an SVG drawing"));
    connect(svg, &QToolButton::clicked, this, [this] { if (onExportSvg) onExportSvg(*this); });
    row->addWidget(svg);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(view_, 1);
    layout->addLayout(row);
}

QToolButton* TPlotPanel::NewButton(const QString& text, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setObjectName(text);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

void TPlotPanel::ShowResults(const std::vector<TShownResult>& results) {
    // The chart takes its colours from the widget's current palette. The old readout is cleared
    // because it names a point of the chart just replaced.
    view_->ReplaceChart(NewResultChart(kind_, results, ChartLookFor(palette())));
    readout_->clear();
}

QChart* TPlotPanel::Chart() const { return view_->chart(); }
