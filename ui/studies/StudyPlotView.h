#pragma once
// The design study's plot on screen: the chart of the last study, a readout
// of the case under the cursor, a click that picks a case, zoom by dragging a
// rectangle or turning the wheel.

#include <functional>
#include <memory>
#include <optional>

#include "ui/charts/ZoomableChartView.h"
#include "ui/studies/StudyCharts.h"
#include "study/SweepResult.h"

class TStudyPlotView : public TZoomableChartView {
public:
    explicit TStudyPlotView(QWidget* parent);

    void ShowStudy(std::shared_ptr<const fluvane::TSweepResult> result);
    // What a heat map colours its cells by; the shown study is drawn again.
    void SetMapQuantity(TMapQuantity quantity);
    // An empty plot, as before the first study.
    void Clear();

    // The case nearest the position (view coordinates) in the plot area: the
    // nearest point along the input for one input, the cell for two.
    std::optional<std::size_t> CaseAt(const QPoint& position) const;
    // Where a case's point or the middle of its cell is, in view coordinates.
    QPoint PositionOfCase(std::size_t index) const;

    const TStudyChart& Parts() const { return parts_; }

    // Told the case a click (not a drag) picked.
    std::function<void(std::size_t caseIndex)> onCaseClicked;

protected:
    void PointAt(std::optional<QPoint> position) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowChart(TStudyChart parts);
    void Highlight(std::optional<std::size_t> caseIndex);

    std::shared_ptr<const fluvane::TSweepResult> result_;
    TStudyChart parts_;
    TMapQuantity mapQuantity_ = TMapQuantity::Uniformity;
    QPoint pressedAt_;
};
