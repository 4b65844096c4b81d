/*
 * Shows a sweep's chart and maps between screen positions and case indices. ShowStudy keeps the
 * result and builds its chart, and ShowChart stores that chart's parts, so CaseAt, PositionOfCase
 * and Highlight all read result_ and parts_ as one pair. When the parts hold a heat map, its cell
 * locates a case; otherwise the nearest value on the first axis does. A press records where it
 * began so that the release can tell a click, which picks a case, from a drag, which the base view
 * handles. PointAt highlights the case under the cursor and shows its readout.
 */
#include "ui/studies/StudyPlotView.h"

#include <QApplication>
#include <QChart>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScatterSeries>
#include <cmath>

#include "ui/charts/ChartStyle.h"
#include "ui/studies/HeatMapItems.h"
#include "ui/studies/StudyResultText.h"

namespace {

// Linear scan for the index whose value lies closest; only a strictly smaller distance replaces
// the current one, so ties keep the earlier index, and an empty list gives 0. Example: values {1,
// 2, 3} and value 2.6 give distances 1.6, 0.6 and 0.4, so the result is 2.
std::size_t NearestPosition(const std::vector<double>& values, double value) {
    std::size_t nearest = 0;
    for (std::size_t k = 1; k < values.size(); ++k)
        if (std::abs(values[k] - value) < std::abs(values[nearest] - value)) nearest = k;
    return nearest;
}

}  // namespace

// Clear resets result_, so CaseAt and PointAt find no case until a study is shown.
TStudyPlotView::TStudyPlotView(QWidget* parent) : TZoomableChartView(parent) { Clear(); }

void TStudyPlotView::ShowChart(TStudyChart parts) {
    // parts_ is stored before the swap so every later lookup reads the parts of the chart actually
    // on screen.
    parts_ = parts;
    SwapChart(parts.chart);
}

void TStudyPlotView::Clear() {
    result_.reset();
    TStudyChart empty;
    empty.chart = new QChart;
    StyleChart(empty.chart, ChartLookFor(palette()));
    empty.chart->legend()->hide();
    empty.chart->setTitle(QStringLiteral("Choose one or two inputs and their ranges, then Run."));
    ShowChart(empty);
}

void TStudyPlotView::ShowStudy(std::shared_ptr<const fluvane::TSweepResult> result) {
    // The result is kept so that SetMapQuantity can draw it again without the caller handing it
    // back.
    result_ = std::move(result);
    ShowChart(NewStudyChart(*result_, ChartLookFor(palette()), mapQuantity_));
}

void TStudyPlotView::SetMapQuantity(TMapQuantity quantity) {
    mapQuantity_ = quantity;
    // With no study shown, the quantity is only stored and takes effect at the next ShowStudy.
    if (result_) ShowStudy(result_);
}

std::optional<std::size_t> TStudyPlotView::CaseAt(const QPoint& position) const {
    if (!result_ || !parts_.reference) return std::nullopt;
    // View coordinates go through the scene into the chart's own coordinates, the frame that both
    // plotArea and mapToValue use.
    const QPointF at = chart()->mapFromScene(mapToScene(position));
    // A pixel's grace around the plot area: a case at the end of an axis lies on its edge.
    if (!chart()->plotArea().adjusted(-1, -1, 1, 1).contains(at)) return std::nullopt;
    const QPointF value = chart()->mapToValue(at, parts_.reference);
    if (parts_.heatMap) {
        const auto [i, j] = parts_.heatMap->CellAtPoint(value);
        return result_->CaseIndex(i, j);
    }
    // For one input the case index equals the position on the first axis; the y value is ignored
    // and j stays 0.
    const std::size_t i = NearestPosition(result_->grid.axes[0].values, value.x());
    const std::size_t j = result_->AxisCount() == 2 ? NearestPosition(result_->grid.axes[1].values, value.y()) : 0;
    return result_->CaseIndex(i, j);
}

QPoint TStudyPlotView::PositionOfCase(std::size_t index) const {
    if (!result_ || index >= result_->figures.size()) return {};
    QPointF at;
    if (parts_.heatMap) {
        at = parts_.heatMap->CellRect(result_->AxisPosition(index, 0), result_->AxisPosition(index, 1)).center();
    } else {
        // Indexing the first axis by the case index holds because, with one input, index and
        // position are the same. The point goes to the middle of the plot's height, since a
        // one-input plot shows two quantities at each x.
        const QPointF value(result_->grid.axes[0].values[index], 0);
        at = QPointF(chart()->mapToPosition(value, parts_.reference).x(), chart()->plotArea().center().y());
    }
    return mapFromScene(chart()->mapToScene(at));
}

void TStudyPlotView::Highlight(std::optional<std::size_t> caseIndex) {
    if (parts_.heatMap) {
        parts_.heatMap->Highlight(caseIndex);
        return;
    }
    if (!parts_.uniformityMarker) return;
    // Both marker series are emptied first, so at most one case is marked at a time and a null
    // index clears the mark.
    parts_.uniformityMarker->clear();
    parts_.pressureMarker->clear();
    if (!caseIndex) return;
    const fluvane::TCaseFigures& f = result_->figures[*caseIndex];
    // A case that did not converge gets no marker, though it is still cleared.
    if (f.outcome != fluvane::CaseOutcome::Converged) return;
    const double x = result_->grid.axes[0].values[*caseIndex];
    parts_.uniformityMarker->append(x, f.uniformity);
    // Pressure is held in Pa, so it is divided into MPa to sit on the pressure curve.
    parts_.pressureMarker->append(x, f.entrancePressure / kPascalsPerMegapascal);
}

void TStudyPlotView::PointAt(std::optional<QPoint> position) {
    const std::optional<std::size_t> index = position ? CaseAt(*position) : std::nullopt;
    Highlight(index);
    // An empty readout when the cursor is off the plot or over no case.
    ShowReadout(index ? CaseReadoutText(*result_, *index) : QString());
}

void TStudyPlotView::mousePressEvent(QMouseEvent* event) {
    // Kept so the release can measure how far the mouse moved since the press.
    pressedAt_ = event->position().toPoint();
    QChartView::mousePressEvent(event);
}

// A click picks the case under it; a drag zooms to the rectangle it spans.
void TStudyPlotView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const bool click = event->button() == Qt::LeftButton &&
                       (at - pressedAt_).manhattanLength() < QApplication::startDragDistance();
    if (!click) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    // The rubber band a press starts would zoom into the few pixels a click moves.
    for (QRubberBand* band : findChildren<QRubberBand*>()) band->hide();
    // The base handler still gets the release, so the press it saw is followed by its release.
    QChartView::mouseReleaseEvent(event);
    // The callback is optional; a click over no case, or with no callback set, does nothing
    // further.
    if (const std::optional<std::size_t> index = CaseAt(at); index && onCaseClicked) onCaseClicked(*index);
}
