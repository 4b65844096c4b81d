/*
 * Draws a two-input sweep as a heat map, and its colour bar, as graphics items of a QChart. The
 * heat map's constructor turns the result into one image pixel per case plus lists of failed and
 * above-cap cells, with cell edges from CellEdges. Paint then stretches that image between the
 * outer edges, mapped through a reference series, and draws hatches, veils and the highlight over
 * it. The colour bar takes its fonts and colours from the chart's first horizontal axis.
 * MarginNeeded adds up the same measures that paint lays out, so the bar fits the margin it asked
 * for. Both items' bounds follow the plot area, so Refresh must be called after the plot area or
 * the axes change.
 */
#include "ui/studies/HeatMapItems.h"

#include <QAbstractAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/charts/AxisScale.h"
#include "ui/common/DisplayNumber.h"

namespace {

// The colour bar's measures, in the chart's pixels.
constexpr qreal kBarGap = 12;    // between the plot area and the bar
constexpr qreal kBarWidth = 14;
constexpr qreal kTickLength = 4;
constexpr qreal kLabelGap = 3;
constexpr qreal kTitleGap = 6;
// kRightRoom keeps a little space between the rotated title and the chart's right edge.
constexpr qreal kRightRoom = 4;

// The labels and the title take their font and colour from the first horizontal axis, so the bar
// matches the axes; with no such axis, Qt's default font and black are used.
QAbstractAxis* LabelAxis(const QChart* chart) {
    const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
    return axes.isEmpty() ? nullptr : axes.first();
}

QFont LabelFont(const QChart* chart) {
    const QAbstractAxis* axis = LabelAxis(chart);
    return axis ? axis->labelsFont() : QFont();
}

QFont TitleFont(const QChart* chart) {
    const QAbstractAxis* axis = LabelAxis(chart);
    return axis ? axis->titleFont() : QFont();
}

QColor LabelColour(const QChart* chart) {
    const QAbstractAxis* axis = LabelAxis(chart);
    return axis ? axis->labelsBrush().color() : QColor(Qt::black);
}

QColor TitleColour(const QChart* chart) {
    const QAbstractAxis* axis = LabelAxis(chart);
    return axis ? axis->titleBrush().color() : QColor(Qt::black);
}

// The scale's ticks; on the spread uniformity only whole decades (0.9, 0.99,
// 0.999 …) where there are two or more of them.
std::vector<double> LabelledTicks(TMapQuantity quantity, const TColourScale& scale) {
    const std::vector<double> ticks = scale.Ticks();
    if (quantity != TMapQuantity::UniformityTopSpread) return ticks;
    std::vector<double> decades;
    for (double tick : ticks)
        if (std::abs(tick - std::round(tick)) < 1e-9) decades.push_back(tick);
    // With only one whole decade in range, or none, all of the scale's ticks are kept, so the bar
    // still has labels.
    return decades.size() >= 2 ? decades : ticks;
}

}  // namespace

QColor FailedCellColour() { return QColor(150, 150, 150); }
QColor FailedHatchColour() { return QColor(60, 60, 60); }

QColor AboveCapVeil() { return QColor(255, 255, 255, 150); }

// An 8 × 8 tile repeated across the cell: one diagonal for a case that did not converge, and both
// diagonals, a cross, for an error.
QBrush FailedCaseBrush(bool error) {
    constexpr int kTile = 8;
    QImage tile(kTile, kTile, QImage::Format_RGB32);
    tile.fill(FailedCellColour());
    QPainter painter(&tile);
    painter.setPen(FailedHatchColour());
    painter.drawLine(0, kTile - 1, kTile - 1, 0);
    if (error) painter.drawLine(0, 0, kTile - 1, kTile - 1);
    painter.end();
    return QBrush(tile);
}

namespace {

// n cells of equal width side by side over low … high, in the values' order.
std::vector<double> EvenEdges(std::size_t n, double low, double high, bool descending) {
    std::vector<double> edges(n + 1);
    // Example: n = 2 over 0 … 1 gives 0, 0.5, 1; descending reverses this to 1, 0.5, 0, so the
    // edges run in the values' order.
    for (std::size_t k = 0; k <= n; ++k) edges[k] = low + (high - low) * double(k) / double(n);
    if (descending) std::reverse(edges.begin(), edges.end());
    return edges;
}

}  // namespace

// Values must not be empty, since front() and back() are read. When the span is nonzero there are
// at least two values, so values[1] and values[n − 2] exist.
std::vector<double> CellEdges(const std::vector<double>& values) {
    const std::size_t n = values.size();
    const double first = values.front(), last = values.back();
    const double span = std::abs(last - first);
    const double least = LeastAxisSpan(first, last);
    if (span == 0) {
        // One value (or one value many times): room around it, shared evenly.
        const double room = std::max(first == 0 ? 0.5 : std::abs(first) * 0.05, least / 2);
        return EvenEdges(n, first - room, first + room, false);
    }
    if (span < least) {
        // Values closer than an axis can show: the cells share the least span.
        const double middle = first / 2 + last / 2;
        return EvenEdges(n, middle - least / 2, middle + least / 2, last < first);
    }
    std::vector<double> edges(n + 1);
    // Example: values 1, 2, 4 give edges 0.5, 1.5, 3, 5. The same steps serve descending values.
    edges[0] = values[0] - (values[1] - values[0]) / 2;
    for (std::size_t k = 1; k < n; ++k) edges[k] = (values[k - 1] + values[k]) / 2;
    edges[n] = values[n - 1] + (values[n - 1] - values[n - 2]) / 2;
    return edges;
}

std::size_t CellAt(const std::vector<double>& edges, double value) {
    const std::size_t n = edges.size() - 1;
    // The direction is read from the ends, so a descending sweep is searched the same way. The
    // first cell whose upper edge lies beyond the value wins, so a value exactly on an edge
    // belongs to the next cell. Example: edges 0.5, 1.5, 3, 5 put 1.5 in cell 1, 0 in cell 0 and 9
    // in the last cell.
    const bool ascending = edges.back() >= edges.front();
    for (std::size_t k = 0; k < n; ++k) {
        const double upper = edges[k + 1];
        if (ascending ? value < upper : value > upper) return k;
    }
    return n - 1;
}

THeatMapItem::THeatMapItem(QChart* chart, QAbstractSeries* reference, const fluvane::TSweepResult& result,
                           TMapQuantity quantity, const TColourScale& scale)
    : QGraphicsItem(chart), chart_(chart), reference_(reference), xEdges_(CellEdges(result.grid.axes[0].values)),
      yEdges_(CellEdges(result.grid.axes[1].values)), rows_(result.PointCount(1)),
      cells_(int(result.PointCount(0)), int(rows_), QImage::Format_ARGB32),
      notConvergedBrush_(FailedCaseBrush(false)), errorBrush_(FailedCaseBrush(true)),
      outline_(chart->titleBrush().color()) {
    // Above the plot area's background and below its grid and series.
    setZValue(kZValue);
    // The transparent fill leaves cases that were not run empty, because no colour is set for them
    // below.
    cells_.fill(Qt::transparent);
    for (std::size_t i = 0; i < result.PointCount(0); ++i) {
        for (std::size_t j = 0; j < rows_; ++j) {
            const fluvane::TCaseFigures& f = result.figures[result.CaseIndex(i, j)];
            QColor colour = Qt::transparent;
            if (f.outcome == fluvane::CaseOutcome::Converged) {
                // A case without flow has no uniformity (0/0): no colour either.
                const double value = MapColourValue(quantity, f);
                if (std::isfinite(value)) colour = scale.At(value);
                // Only converged cases are checked against the cap; failed cases get their hatch
                // instead.
                if (result.pressureCap && f.entrancePressure > *result.pressureCap) aboveCap_.push_back({i, j});
            } else if (f.outcome != fluvane::CaseOutcome::NotRun) {
                colour = FailedCellColour();
                failed_.push_back({i, j, f.outcome == fluvane::CaseOutcome::Error});
            }
            // Image rows run top down while j rises with the second input, so row rows − 1 − j
            // puts j = 0 at the bottom: with 3 rows, j = 0 lands on pixel row 2.
            cells_.setPixelColor(int(i), int(rows_ - 1 - j), colour);
        }
    }
}

// The bounds are the whole plot area, which is why Refresh calls prepareGeometryChange when the
// area moves.
QRectF THeatMapItem::boundingRect() const { return chart_->plotArea(); }

QPointF THeatMapItem::Position(double x, double y) const { return chart_->mapToPosition(QPointF(x, y), reference_); }

QRectF THeatMapItem::CellRect(std::size_t i, std::size_t j) const {
    // Normalized so that the rectangle is valid whichever way each axis runs on screen.
    return QRectF(Position(xEdges_[i], yEdges_[j]), Position(xEdges_[i + 1], yEdges_[j + 1])).normalized();
}

std::pair<std::size_t, std::size_t> THeatMapItem::CellAtPoint(const QPointF& value) const {
    return {CellAt(xEdges_, value.x()), CellAt(yEdges_, value.y())};
}

void THeatMapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setClipRect(chart_->plotArea());
    // Cells stay sharp-edged squares however far the plot is zoomed.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The outer corners of the first and last cells in chart pixels; the cell image is stretched
    // between them.
    const QPointF first = Position(xEdges_.front(), yEdges_.front());
    const QPointF last = Position(xEdges_.back(), yEdges_.back());
    // The image runs left to right along the first axis and top to bottom
    // down the second; an axis that runs the other way on screen mirrors it.
    painter->drawImage(QRectF(first, last).normalized(), cells_.mirrored(first.x() > last.x(), first.y() < last.y()));
    // Hatches and veils are drawn cell by cell after the image, so they cover the flat grey of
    // failed cells and lighten the cells above the cap.
    for (const TFailedCell& cell : failed_)
        painter->fillRect(CellRect(cell.i, cell.j), cell.error ? errorBrush_ : notConvergedBrush_);
    for (const TCell& cell : aboveCap_) painter->fillRect(CellRect(cell.i, cell.j), AboveCapVeil());
    if (highlighted_) {
        // The case index is taken apart as i = index / rows and j = index % rows: with 4 rows,
        // case 9 is i = 2, j = 1.
        const std::size_t i = *highlighted_ / rows_, j = *highlighted_ % rows_;
        // Antialiasing is turned on only for the 2-pixel outline; the cells have already been
        // drawn sharp.
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(outline_, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(CellRect(i, j));
    }
    painter->restore();
}

void THeatMapItem::Highlight(std::optional<std::size_t> caseIndex) {
    // Highlighting the same case again does not repaint.
    if (caseIndex == highlighted_) return;
    highlighted_ = caseIndex;
    update();
}

void THeatMapItem::Refresh() {
    prepareGeometryChange();
    update();
}

TColourBarItem::TColourBarItem(QChart* chart, TMapQuantity quantity, const TColourScale& scale)
    : QGraphicsItem(chart), chart_(chart), quantity_(quantity), scale_(scale), title_(MapQuantityTitle(quantity)) {
    // Z value 10 keeps the bar above the chart's other items in the right margin.
    setZValue(10);
}

// Adds the measures that paint lays out from left to right: gap, bar, tick, label gap, widest
// label, title gap, the title's height (the title is rotated) and the right room, rounded up to
// whole pixels.
int TColourBarItem::MarginNeeded(const QChart* chart, TMapQuantity quantity, const TColourScale& scale) {
    const QFontMetricsF labels(LabelFont(chart));
    qreal widest = 0;
    for (double tick : LabelledTicks(quantity, scale))
        widest = std::max(widest, labels.horizontalAdvance(MapColourLabel(quantity, tick, scale.LabelDigits())));
    const QFontMetricsF titleMetrics(TitleFont(chart));
    return int(std::ceil(kBarGap + kBarWidth + kTickLength + kLabelGap + widest + kTitleGap + titleMetrics.height() +
                         kRightRoom));
}

void TColourBarItem::Refresh() {
    prepareGeometryChange();
    update();
}

QRectF TColourBarItem::boundingRect() const {
    const QRectF area = chart_->plotArea();
    // From the plot area's right edge to the chart's right edge, at the chart's full height; the
    // width is zero when the plot area reaches the edge.
    return QRectF(area.right(), 0, std::max<qreal>(0, chart_->size().width() - area.right()), chart_->size().height());
}

void TColourBarItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF area = chart_->plotArea();
    const QRectF bar(area.right() + kBarGap, area.top(), kBarWidth, area.height());
    // Nothing is drawn while the plot area has no height.
    if (bar.height() <= 0) return;
    painter->save();
    // The gradient runs from Low at the bottom to High at the top, with 17 colours taken from the
    // scale, so the bar shows the scale's own colours.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    constexpr int kStops = 16;
    for (int k = 0; k <= kStops; ++k)
        gradient.setColorAt(qreal(k) / kStops, scale_.At(scale_.Low() + (scale_.High() - scale_.Low()) * k / kStops));
    painter->setPen(Qt::NoPen);
    painter->fillRect(bar, gradient);

    painter->setPen(QPen(LabelColour(chart_), 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bar);
    painter->setFont(LabelFont(chart_));
    const QFontMetricsF labels(painter->font());
    qreal widest = 0;
    for (double tick : LabelledTicks(quantity_, scale_)) {
        // Ticks are placed linearly: a tick halfway between Low and High sits at the bar's
        // mid-height.
        const qreal y = bar.bottom() - (tick - scale_.Low()) / (scale_.High() - scale_.Low()) * bar.height();
        painter->drawLine(QPointF(bar.right(), y), QPointF(bar.right() + kTickLength, y));
        const QString text = MapColourLabel(quantity_, tick, scale_.LabelDigits());
        widest = std::max(widest, labels.horizontalAdvance(text));
        // Moving the baseline down by half of ascent minus descent centres the text on the tick.
        painter->drawText(QPointF(bar.right() + kTickLength + kLabelGap, y + (labels.ascent() - labels.descent()) / 2),
                          text);
    }
    // The title runs up beside the labels, as the value axis's title does.
    painter->setFont(TitleFont(chart_));
    painter->setPen(TitleColour(chart_));
    const QFontMetricsF titleMetrics(painter->font());
    // The origin is moved right of the widest label by the title's ascent, and below the bar's
    // middle by half the title's width, so after the −90° turn the title reads upward, centred on
    // the bar.
    painter->translate(bar.right() + kTickLength + kLabelGap + widest + kTitleGap + titleMetrics.ascent(),
                       bar.center().y() + titleMetrics.horizontalAdvance(title_) / 2);
    painter->rotate(-90);
    painter->drawText(QPointF(0, 0), title_);
    painter->restore();
}
