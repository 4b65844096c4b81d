#pragma once
// The parts of the study's heat map that Qt Charts does not draw: the cells
// of a two-input sweep in the plot area, and the colour scale beside it. Both
// are items of the chart, so they zoom with its axes and go into its exports.

#include <QBrush>
#include <QGraphicsItem>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "ui/charts/ColourScale.h"
#include "ui/studies/MapQuantity.h"
#include "study/SweepResult.h"

class QAbstractSeries;
class QChart;

// The edges of the cells around the values: halfway between neighbours, and
// half a step beyond the ends. A single value gets a little room around it;
// equal values, or values too close together for an axis to show, share the
// room (or the axis's least span) in cells of equal width.
std::vector<double> CellEdges(const std::vector<double>& values);

// The cell (of those between the edges) a value on the axis falls in; a value
// beyond the ends belongs to the cell at that end.
std::size_t CellAt(const std::vector<double>& edges, double value);

// The cells coloured by a quantity; cases that did not converge or ended in an
// error grey and hatched (the two kinds with different hatches); cases not run
// left empty. Under a pressure cap the converged cases above it are shaded.
// Drawn above the plot area's background and below the series.
class THeatMapItem : public QGraphicsItem {
public:
    // reference: a series on the chart's two value axes, for the mapping.
    THeatMapItem(QChart* chart, QAbstractSeries* reference, const fluvane::TSweepResult& result, TMapQuantity quantity,
                 const TColourScale& scale);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The case whose cell gets an outline, if any.
    void Highlight(std::optional<std::size_t> caseIndex);
    // After the plot area moved or the axes zoomed.
    void Refresh();

    // The cell of a case, in chart coordinates.
    QRectF CellRect(std::size_t i, std::size_t j) const;
    // The cell's position along each input at a point given in the inputs' values.
    std::pair<std::size_t, std::size_t> CellAtPoint(const QPointF& value) const;

    static constexpr qreal kZValue = 0.5;  // between the plot area's background (0) and its grid (2)

private:
    QPointF Position(double x, double y) const;

    QChart* chart_;
    QAbstractSeries* reference_;
    std::vector<double> xEdges_, yEdges_;
    std::size_t rows_;   // points on the second axis
    QImage cells_;       // one pixel per case: column i, row (rows − 1 − j)
    struct TFailedCell {
        std::size_t i, j;
        bool error;
    };
    std::vector<TFailedCell> failed_;
    struct TCell {
        std::size_t i, j;
    };
    std::vector<TCell> aboveCap_;
    QBrush notConvergedBrush_, errorBrush_;
    std::optional<std::size_t> highlighted_;
    QColor outline_;
};

// The scale as a bar right of the plot area, with round labels (in the
// quantity as the user reads it) and a title.
class TColourBarItem : public QGraphicsItem {
public:
    TColourBarItem(QChart* chart, TMapQuantity quantity, const TColourScale& scale);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // After the plot area moved.
    void Refresh();

    // The chart's right margin that leaves room for the bar.
    static int MarginNeeded(const QChart* chart, TMapQuantity quantity, const TColourScale& scale);

private:
    QChart* chart_;
    TMapQuantity quantity_;
    TColourScale scale_;
    QString title_;
};

// Failed cases: grey, hatched one way for a case that did not converge and
// crosswise for one that ended in an error.
QColor FailedCellColour();
QColor FailedHatchColour();
QBrush FailedCaseBrush(bool error);
// The veil over cases above the pressure cap: the side of the cap that is infeasible.
QColor AboveCapVeil();
