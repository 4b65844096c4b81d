/*
 * Shows one result chart and names the plotted point nearest the cursor. ReplaceChart adds a
 * hollow marker series to each new chart. ReadoutAt searches every other XY series by on-screen
 * distance, moves the marker to the winner and formats its text. PointAt is given a cursor
 * position, or none. It clears the marker when there is no text and passes the text on through
 * ShowReadout.
 */
#include "ui/viewer/PlotView.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QMouseEvent>
#include <limits>

#include "ui/viewer/ResultPlots.h"
#include "ui/viewer/ResultText.h"

namespace {

struct TNearestPoint {
    QXYSeries* series = nullptr;
    QPointF value;
};

}  // namespace

TPlotView::TPlotView(QWidget* parent) : TZoomableChartView(parent) {}

void TPlotView::ReplaceChart(QChart* chart) {
    SwapChart(chart);
    // The marker is made anew for each chart because it is added to that chart. It has a
    // transparent fill and a border in the title colour, so it rings the point without hiding it.
    marker_ = new QScatterSeries;
    marker_->setMarkerSize(11);
    marker_->setColor(Qt::transparent);
    marker_->setBorderColor(chart->titleBrush().color());
    chart->addSeries(marker_);
    // It is attached to every axis so that its point is placed like the curves'. Its legend entry
    // is hidden so it never shows as a result.
    for (QAbstractAxis* axis : chart->axes()) marker_->attachAxis(axis);
    for (QLegendMarker* legendMarker : chart->legend()->markers(marker_)) legendMarker->setVisible(false);
}

QString TPlotView::ReadoutAt(const QPoint& position) {
    QChart* shown = chart();
    // View position to scene to chart coordinates, the ones plotArea and mapToPosition use.
    const QPointF at = shown->mapFromScene(mapToScene(position));
    if (!shown->plotArea().contains(at)) return QString();
    TNearestPoint nearest;
    qreal bestDistance = std::numeric_limits<qreal>::infinity();
    for (QAbstractSeries* abstractSeries : shown->series()) {
        auto* series = qobject_cast<QXYSeries*>(abstractSeries);
        if (!series || series == marker_) continue;
        for (const QPointF& point : series->points()) {
            // The distance is in chart pixels, not data units. This way cm on x and Pa on y weigh
            // alike, and a log axis is measured as drawn.
            const qreal distance = QLineF(shown->mapToPosition(point, series), at).length();
            // Strict < keeps the first of equally near points, so earlier series win ties.
            if (distance < bestDistance) {
                bestDistance = distance;
                nearest = {series, point};
            }
        }
    }
    // No point was found: every series other than the marker is empty.
    if (!nearest.series) return QString();
    marker_->replace({nearest.value});
    // A value of a result file with the digits the file holds.
    const QVariant fileDecimals = nearest.series->property(kFileDecimalsProperty);
    // For example, 3 decimals and y = -8.3141 give "-8.314", written with the program's separator.
    // Series without the property are written by DisplayNumber with 5.
    const QString value = fileDecimals.isValid()
                              ? WithProgramSeparator(QString::number(nearest.value.y(), 'f', fileDecimals.toInt()))
                              : DisplayNumber(nearest.value.y(), 5);
    return QStringLiteral("%1: x = %2 cm, %3 = %4 %5")
        .arg(nearest.series->name(), DisplayNumber(nearest.value.x(), 4),
             nearest.series->property(kQuantityProperty).toString(), value,
             nearest.series->property(kUnitProperty).toString());
}

void TPlotView::PointAt(std::optional<QPoint> position) {
    const QString text = position ? ReadoutAt(*position) : QString();
    // marker_ is still null until the first ReplaceChart.
    if (text.isEmpty() && marker_) marker_->clear();
    ShowReadout(text);
}

void TPlotView::mouseDoubleClickEvent(QMouseEvent* event) {
    ResetZoom();
    event->accept();
}
