/*
 * A chart view that zooms by a dragged rectangle or the wheel and returns to the whole chart on
 * ResetZoom. It hands each cursor move and exit to the subclass's PointAt, which reports back
 * through ShowReadout to onReadout.
 */
#include "ui/charts/ZoomableChartView.h"

#include <QChart>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

namespace {

constexpr qreal kWheelZoomStep = 1.25;

}  // namespace

TZoomableChartView::TZoomableChartView(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::RectangleRubberBand);
    setMouseTracking(true);
}

void TZoomableChartView::SwapChart(QChart* chart) {
    QChart* previous = this->chart();
    setChart(chart);
    // The old chart is deleted only after setChart has let go of it, so the view never holds a
    // deleted chart.
    delete previous;
}

void TZoomableChartView::ResetZoom() { chart()->zoomReset(); }

void TZoomableChartView::ShowReadout(const QString& text) {
    if (onReadout) onReadout(text);
}

void TZoomableChartView::mouseMoveEvent(QMouseEvent* event) {
    QChartView::mouseMoveEvent(event);
    PointAt(event->position().toPoint());
}

void TZoomableChartView::leaveEvent(QEvent* event) {
    QChartView::leaveEvent(event);
    PointAt(std::nullopt);
}

// The point under the cursor stays where it is while the chart zooms around it.
void TZoomableChartView::wheelEvent(QWheelEvent* event) {
    // One notch is one step, so a delta smaller than a notch truncates to zero and is ignored. A
    // negative count zooms out.
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0) return;
    const qreal factor = std::pow(kWheelZoomStep, steps);
    const QRectF area = chart()->plotArea();
    const QPointF centre = chart()->mapFromScene(mapToScene(event->position().toPoint()));
    // The corners move towards the cursor by 1/factor, keeping it at the same place in the plot
    // area; one notch at 1.25 leaves 80% of the width.
    const QRectF zoomed(centre + (area.topLeft() - centre) / factor, area.size() / factor);
    chart()->zoomIn(zoomed);
    event->accept();
}
