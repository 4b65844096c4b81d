#pragma once
// A plot of the viewer on screen: a readout of the station nearest the
// cursor, zoom by dragging a rectangle or turning the wheel, and back to the
// whole plot by a double-click or ResetZoom.

#include "ui/charts/ZoomableChartView.h"

class QScatterSeries;

class TPlotView : public TZoomableChartView {
public:
    explicit TPlotView(QWidget* parent = nullptr);

    // Shows the chart, which the view then owns; the previous one is deleted.
    void ReplaceChart(QChart* chart);

    // "Result.txt: x = 13.2 cm, Q_DIFF = -8.31 %" for the plotted point nearest
    // the position (view coordinates); empty outside the plot area.
    QString ReadoutAt(const QPoint& position);

protected:
    void PointAt(std::optional<QPoint> position) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QScatterSeries* marker_ = nullptr;  // the point the readout names
};
