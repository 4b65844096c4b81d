#pragma once
// A plot on screen: a readout of the station nearest the cursor, zoom by
// dragging a rectangle or turning the wheel, and back to the whole plot by a
// double-click or ResetZoom.

#include <QChartView>
#include <functional>

class QScatterSeries;
class QWheelEvent;

// Zooms the view's chart by the wheel's turn, keeping the point under the cursor in place.
void ZoomAroundCursor(QChartView& view, QWheelEvent* event);

class TPlotView : public QChartView {
public:
    explicit TPlotView(QWidget* parent = nullptr);

    // Shows the chart, which the view then owns; the previous one is deleted.
    void ReplaceChart(QChart* chart);

    void ResetZoom();

    // "Result.txt: x = 13.2 cm, Q_DIFF = -8.31 %" for the plotted point nearest
    // the position (view coordinates); empty outside the plot area.
    QString ReadoutAt(const QPoint& position);

    // Told the readout whenever the cursor moves over the plot.
    std::function<void(const QString&)> onReadout;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowReadout(const QString& text);

    QScatterSeries* marker_ = nullptr;  // the point the readout names
};
