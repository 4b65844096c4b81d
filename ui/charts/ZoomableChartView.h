#pragma once
// A chart on screen that zooms by dragging a rectangle or turning the wheel,
// goes back to the whole chart on ResetZoom, and follows the cursor: each
// move over the chart and the cursor leaving it go to PointAt, where a view
// finds what lies under the cursor and words its readout.

#include <QChartView>
#include <QString>
#include <functional>
#include <optional>

class TZoomableChartView : public QChartView {
public:
    explicit TZoomableChartView(QWidget* parent);

    void ResetZoom();

    // Told the readout whenever the cursor moves over the chart (empty off it).
    std::function<void(const QString&)> onReadout;

protected:
    // Shows the chart, which the view then owns; the previous one is deleted.
    void SwapChart(QChart* chart);

    // The cursor at a position in view coordinates, or gone from the view.
    virtual void PointAt(std::optional<QPoint> position) = 0;

    void ShowReadout(const QString& text);

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
