#include "ui/viewer/PlotView.h"

#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "ui/viewer/ResultPlots.h"
#include "ui/viewer/ResultText.h"

namespace {

constexpr qreal kWheelZoomStep = 1.25;

struct TNearestPoint {
    QXYSeries* series = nullptr;
    QPointF value;
};

}  // namespace

TPlotView::TPlotView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMouseTracking(true);
}

void TPlotView::ReplaceChart(QChart* chart) {
    QChart* previous = this->chart();
    setChart(chart);
    delete previous;
    marker_ = new QScatterSeries;
    marker_->setMarkerSize(11);
    marker_->setColor(Qt::transparent);
    marker_->setBorderColor(chart->titleBrush().color());
    chart->addSeries(marker_);
    for (QAbstractAxis* axis : chart->axes()) marker_->attachAxis(axis);
    for (QLegendMarker* legendMarker : chart->legend()->markers(marker_)) legendMarker->setVisible(false);
}

void TPlotView::ResetZoom() { chart()->zoomReset(); }

QString TPlotView::ReadoutAt(const QPoint& position) {
    QChart* shown = chart();
    const QPointF at = shown->mapFromScene(mapToScene(position));
    if (!shown->plotArea().contains(at)) return QString();
    TNearestPoint nearest;
    qreal bestDistance = std::numeric_limits<qreal>::infinity();
    for (QAbstractSeries* abstractSeries : shown->series()) {
        auto* series = qobject_cast<QXYSeries*>(abstractSeries);
        if (!series || series == marker_) continue;
        for (const QPointF& point : series->points()) {
            const qreal distance = QLineF(shown->mapToPosition(point, series), at).length();
            if (distance < bestDistance) {
                bestDistance = distance;
                nearest = {series, point};
            }
        }
    }
    if (!nearest.series) return QString();
    marker_->replace({nearest.value});
    return QStringLiteral("%1: x = %2 cm, %3 = %4 %5")
        .arg(nearest.series->name(), DisplayNumber(nearest.value.x(), 4),
             nearest.series->property(kQuantityProperty).toString(), DisplayNumber(nearest.value.y(), 5),
             nearest.series->property(kUnitProperty).toString());
}

void TPlotView::ShowReadout(const QString& text) {
    if (text.isEmpty() && marker_) marker_->clear();
    if (onReadout) onReadout(text);
}

void TPlotView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    ShowReadout(ReadoutAt(event->position().toPoint()));
}

void TPlotView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    ShowReadout(QString());
}

// The point under the cursor stays where it is while the plot zooms around it.
void ZoomAroundCursor(QChartView& view, QWheelEvent* event) {
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0) return;
    const qreal factor = std::pow(kWheelZoomStep, steps);
    const QRectF area = view.chart()->plotArea();
    const QPointF centre = view.chart()->mapFromScene(view.mapToScene(event->position().toPoint()));
    const QRectF zoomed(centre + (area.topLeft() - centre) / factor, area.size() / factor);
    view.chart()->zoomIn(zoomed);
    event->accept();
}

void TPlotView::wheelEvent(QWheelEvent* event) { ZoomAroundCursor(*this, event); }

void TPlotView::mouseDoubleClickEvent(QMouseEvent* event) {
    ResetZoom();
    event->accept();
}
