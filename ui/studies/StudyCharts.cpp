/*
 * Builds the study chart from a sweep result, choosing by how many inputs it varies. With one
 * input, uniformity (left axis) and entrance pressure in MPa (right axis) are drawn against it as
 * lines broken at unusable cases, with failed cases marked along the foot, an optional dashed cap
 * line, a star on the best case, and two empty ring markers the caller fills. With two inputs, a
 * heat map with a colour bar is drawn, with an optional cap contour, legend entries for cells
 * above the cap and failed cells, and the best star. The returned reference series is what plot
 * positions map through.
 */
#include "ui/studies/StudyCharts.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/charts/ColourScale.h"
#include "ui/charts/ContourLines.h"
#include "ui/studies/HeatMapItems.h"
#include "ui/common/ParameterText.h"
#include "ui/common/DisplayNumber.h"
#include "ui/studies/StudyResultText.h"

namespace {

using fluvane::CaseOutcome;
using fluvane::TCaseFigures;

// Starts empty (low above high), so Empty holds until a finite value is added; NaN and infinities
// are skipped.
struct TRange {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void Add(double value) {
        if (!std::isfinite(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // The negated test is true for the starting infinities; one value gives low equal to high,
    // which is not empty.
    bool Empty() const { return !(low <= high); }
};

// The series stays drawn; only its legend entries are hidden.
void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

// The series is added to the chart before its axes are attached, as attachAxis needs a series the
// chart holds; the axes must already be on the chart.
void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// The contour's colour, bright on every colour of the scale.
QColor PressureCapColour() { return QColor(255, 64, 32); }

// The cap arrives in Pa and is shown in MPa to six digits.
QString CapText(double cap) { return QStringLiteral("pressure cap %1 MPa").arg(DisplayNumber(cap / kPascalsPerMegapascal, 6)); }

// A transparent fill with a border in the title's colour makes a ring; it starts with no points
// and never shows in the legend.
QScatterSeries* NewMarker(QChart* chart, QAbstractAxis* x, QAbstractAxis* y) {
    auto* marker = new QScatterSeries;
    marker->setMarkerSize(11);
    marker->setColor(Qt::transparent);
    marker->setBorderColor(chart->titleBrush().color());
    Attach(chart, marker, x, y);
    HideFromLegend(chart, marker);
    return marker;
}

// One line through the converged cases, broken wherever a case failed or was not run.
void AddBrokenLine(QChart* chart, const fluvane::TSweepResult& result, double (*value)(const TCaseFigures&), const QString& name,
                   const QColor& colour, QAbstractAxis* x, QAbstractAxis* y, TRange& range) {
    // In a one-input sweep, figure k belongs to axis value k.
    const std::vector<double>& values = result.grid.axes[0].values;
    QLineSeries* series = nullptr;
    bool named = false;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const TCaseFigures& f = result.figures[k];
        // A case without flow converges without a uniformity (0/0): a gap as well.
        if (f.outcome != CaseOutcome::Converged || !std::isfinite(value(f))) {
            // Dropping the series makes the next usable case start a new one, so no segment
            // crosses the gap: outcomes converged, converged, failed, converged give one series
            // with two points and one with one.
            series = nullptr;
            continue;
        }
        if (!series) {
            series = new QLineSeries;
            series->setName(name);
            series->setPen(QPen(colour, 2));
            series->setPointsVisible(true);
            series->setMarkerSize(5);
            Attach(chart, series, x, y);
            // Only the first segment carries the name in the legend; later segments of the same
            // line are hidden from it.
            if (named) HideFromLegend(chart, series);
            named = true;
        }
        series->append(values[k], value(f));
        // Only plotted values widen the range, so gaps never stretch the axis.
        range.Add(value(f));
    }
}

double Uniformity(const TCaseFigures& f) { return f.uniformity; }
double PressureMPa(const TCaseFigures& f) { return f.entrancePressure / kPascalsPerMegapascal; }

// Failed cases as marks along the foot of the plot, one kind of mark per outcome.
void AddFailedMarks(QChart* chart, const fluvane::TSweepResult& result, QAbstractAxis* x, QValueAxis* y) {
    // The marks sit 3% of the way up the uniformity axis, so it must already be fitted when this
    // runs.
    const double foot = y->min() + (y->max() - y->min()) * 0.03;
    const struct {
        CaseOutcome outcome;
        const char* name;
        QScatterSeries::MarkerShape shape;
    } kinds[] = {{CaseOutcome::NotConverged, "did not converge", QScatterSeries::MarkerShapeRectangle},
                 {CaseOutcome::Error, "ended in an error", QScatterSeries::MarkerShapeRotatedRectangle}};
    for (const auto& kind : kinds) {
        auto* marks = new QScatterSeries;
        for (std::size_t k = 0; k < result.figures.size(); ++k)
            if (result.figures[k].outcome == kind.outcome) marks->append(result.grid.axes[0].values[k], foot);
        // An outcome with no cases leaves no series and no legend entry.
        if (marks->count() == 0) {
            delete marks;
            continue;
        }
        // The legend name carries the count, such as "did not converge (3)".
        marks->setName(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kind.name)).arg(marks->count()));
        marks->setMarkerShape(kind.shape);
        marks->setMarkerSize(8);
        marks->setColor(FailedCellColour());
        marks->setBorderColor(FailedHatchColour());
        Attach(chart, marks, x, y);
    }
}

// A star on the best case (within the cap), named in the legend.
void AddBestMark(QChart* chart, const fluvane::TSweepResult& result, QAbstractAxis* x, QAbstractAxis* y, bool onMap) {
    const std::optional<std::size_t> best = fluvane::BestCase(result);
    // When BestCase gives no case, no star is drawn.
    if (!best) return;
    const TCaseFigures& f = result.figures[*best];
    auto* mark = new QScatterSeries;
    mark->setName(result.pressureCap ? QStringLiteral("best within the cap") : QStringLiteral("best"));
    mark->setMarkerShape(QScatterSeries::MarkerShapeStar);
    mark->setMarkerSize(16);
    mark->setColor(Qt::white);
    mark->setBorderColor(Qt::black);
    // AxisPosition turns the case index into its position along each axis; on the map the star's
    // height is the second input's value, on the line chart the case's uniformity.
    const double along = result.grid.axes[0].values[result.AxisPosition(*best, 0)];
    mark->append(along, onMap ? result.grid.axes[1].values[result.AxisPosition(*best, 1)] : f.uniformity);
    Attach(chart, mark, x, y);
}

TStudyChart NewLineChart(const fluvane::TSweepResult& result, TChartLook look) {
    TStudyChart parts;
    QChart* chart = parts.chart = new QChart;
    StyleChart(chart, look);
    chart->setTitle(QStringLiteral("Uniformity and entrance pressure"));
    const fluvane::TSweepAxis& input = result.grid.axes[0];
    auto* x = static_cast<QValueAxis*>(NewValueAxis(ParameterAxisTitle(input.parameter), false));
    auto* u = static_cast<QValueAxis*>(NewValueAxis(QStringLiteral("Uniformity (-)"), false));
    auto* p = static_cast<QValueAxis*>(NewValueAxis(QStringLiteral("Entrance pressure (MPa)"), false));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(u, Qt::AlignLeft);
    chart->addAxis(p, Qt::AlignRight);
    // Each value axis in the colour of its line.
    const QColor uniformityColour = ResultColour(0, look), pressureColour = ResultColour(1, look);
    u->setTitleBrush(uniformityColour);
    p->setTitleBrush(pressureColour);
    // Only the uniformity axis draws grid lines, so two grids do not overlap.
    p->setGridLineVisible(false);

    TRange xRange, uRange, pRange;
    // The input axis spans every swept value, failed cases included.
    for (double value : input.values) xRange.Add(value);
    AddBrokenLine(chart, result, Uniformity, QStringLiteral("uniformity"), uniformityColour, x, u, uRange);
    AddBrokenLine(chart, result, PressureMPa, QStringLiteral("entrance pressure"), pressureColour, x, p, pRange);
    // The cap line keeps clear of the plot's edge.
    if (result.pressureCap) pRange.Add(*result.pressureCap / kPascalsPerMegapascal * 1.02);
    FitAxis(x, xRange.low, xRange.high);
    // An axis with no usable value is left as NewValueAxis made it.
    if (!uRange.Empty()) FitAxis(u, uRange.low, uRange.high);
    if (!pRange.Empty()) FitAxis(p, pRange.low, pRange.high);

    if (result.pressureCap) {
        auto* cap = new QLineSeries;
        cap->setName(CapText(*result.pressureCap));
        cap->setPen(QPen(pressureColour, 1.5, Qt::DashLine));
        const double level = *result.pressureCap / kPascalsPerMegapascal;
        // The cap line runs across the whole fitted input axis.
        cap->append(x->min(), level);
        cap->append(x->max(), level);
        Attach(chart, cap, x, p);
    }
    // The failed marks are placed after the uniformity axis is fitted, since their height comes
    // from its range.
    AddFailedMarks(chart, result, x, u);
    AddBestMark(chart, result, x, u, false);
    parts.uniformityMarker = NewMarker(chart, x, u);
    parts.pressureMarker = NewMarker(chart, x, p);
    // The uniformity marker lies on the input and uniformity axes, so it serves as the reference.
    parts.reference = parts.uniformityMarker;
    return parts;
}

// The cells fill the plot from edge to edge; labels at round steps.
void FitCellAxis(QValueAxis* axis, const std::vector<double>& values) {
    // Taking the smallest and largest edge, whatever their order, lets the outer cells reach the
    // plot's edges.
    const std::vector<double> edges = CellEdges(values);
    const auto [low, high] = std::minmax_element(edges.begin(), edges.end());
    FitAxisExactly(axis, *low, *high);
    axis->setGridLineVisible(false);
    axis->setMinorGridLineVisible(false);
}

void AddPressureContour(QChart* chart, const fluvane::TSweepResult& result, QAbstractAxis* x, QAbstractAxis* y) {
    const double cap = *result.pressureCap;
    // Cases that did not converge give NaN instead of their pressure.
    const auto pressure = [&result](std::size_t i, std::size_t j) {
        const TCaseFigures& f = result.figures[result.CaseIndex(i, j)];
        return f.outcome == CaseOutcome::Converged ? f.entrancePressure : std::numeric_limits<double>::quiet_NaN();
    };
    const std::vector<TContourLine> lines =
        ContourLines(result.grid.axes[0].values, result.grid.axes[1].values, pressure, cap);
    // Each separate stretch of the contour is its own series under the same name; only the first
    // shows in the legend.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        auto* series = new QLineSeries;
        series->setName(CapText(cap));
        series->setPen(QPen(PressureCapColour(), 2.5));
        series->append(QList<QPointF>(lines[k].begin(), lines[k].end()));
        Attach(chart, series, x, y);
        if (k > 0) HideFromLegend(chart, series);
    }
}

// Legend entries for the hatched cells; they have no points of their own.
void AddFailedLegend(QChart* chart, const fluvane::TSweepResult& result, QAbstractAxis* x, QAbstractAxis* y) {
    const fluvane::TOutcomeCounts counts = fluvane::CountOutcomes(result.figures);
    const struct {
        std::size_t count;
        const char* name;
        bool error;
    } kinds[] = {{counts.notConverged, "did not converge", false}, {counts.errors, "ended in an error", true}};
    for (const auto& kind : kinds) {
        if (kind.count == 0) continue;
        auto* entry = new QScatterSeries;
        entry->setName(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(kind.name)).arg(kind.count));
        entry->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        entry->setMarkerSize(12);
        // The entry has no points, so only its legend marker appears; its brush is the one the
        // hatched cells use.
        Attach(chart, entry, x, y);
        entry->setBrush(FailedCaseBrush(kind.error));
        entry->setPen(QPen(FailedHatchColour()));
    }
}

// A legend entry for the veiled cells above the cap, when there are any.
void AddAboveCapLegend(QChart* chart, const fluvane::TSweepResult& result, QAbstractAxis* x, QAbstractAxis* y) {
    // Only converged cases strictly above the cap count; a case exactly at the cap is not shaded.
    std::size_t above = 0;
    for (const TCaseFigures& f : result.figures)
        if (f.outcome == CaseOutcome::Converged && f.entrancePressure > *result.pressureCap) ++above;
    if (above == 0) return;
    auto* entry = new QScatterSeries;
    entry->setName(QStringLiteral("above the cap, shaded (%1)").arg(above));
    entry->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    entry->setMarkerSize(12);
    Attach(chart, entry, x, y);
    // The grey swatch stands for the shading over those cells.
    entry->setBrush(QColor(200, 200, 200));
    entry->setPen(QPen(FailedHatchColour()));
}

TStudyChart NewMapChart(const fluvane::TSweepResult& result, TChartLook look, TMapQuantity quantity) {
    TStudyChart parts;
    QChart* chart = parts.chart = new QChart;
    StyleChart(chart, look);
    chart->setTitle(MapQuantityChoice(quantity));
    const fluvane::TSweepAxis &first = result.grid.axes[0], &second = result.grid.axes[1];
    auto* x = static_cast<QValueAxis*>(NewValueAxis(ParameterAxisTitle(first.parameter), false));
    auto* y = static_cast<QValueAxis*>(NewValueAxis(ParameterAxisTitle(second.parameter), false));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    FitCellAxis(x, first.values);
    FitCellAxis(y, second.values);

    // An empty line on both axes gives the heat map a series to map values to plot positions
    // through; it stays out of the legend.
    auto* reference = new QLineSeries;
    Attach(chart, reference, x, y);
    HideFromLegend(chart, reference);
    parts.reference = reference;

    // The colour scale spans the converged cases only; with none, 0 to 1 keeps the scale usable.
    TRange coloured;
    for (const TCaseFigures& f : result.figures)
        if (f.outcome == CaseOutcome::Converged) coloured.Add(MapColourValue(quantity, f));
    const TColourScale scale = coloured.Empty() ? TColourScale(0, 1) : TColourScale(coloured.low, coloured.high);
    parts.heatMap = new THeatMapItem(chart, reference, result, quantity, scale);
    auto* bar = new TColourBarItem(chart, quantity, scale);
    // The right margin is widened to leave room for the colour bar.
    QMargins margins = chart->margins();
    margins.setRight(TColourBarItem::MarginNeeded(chart, quantity, scale));
    chart->setMargins(margins);

    if (result.pressureCap) {
        AddPressureContour(chart, result, x, y);
        AddAboveCapLegend(chart, result, x, y);
    }
    AddBestMark(chart, result, x, y, true);
    AddFailedLegend(chart, result, x, y);
    // The reference series is always present but hidden from the legend, so the legend shows only
    // when some other series was added.
    chart->legend()->setVisible(chart->series().size() > 1);

    THeatMapItem* heatMap = parts.heatMap;
    // The heat map and colour bar are redrawn when the plot area moves, and the heat map also when
    // either axis's range changes.
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [heatMap, bar] {
        heatMap->Refresh();
        bar->Refresh();
    });
    for (QValueAxis* axis : {x, y})
        QObject::connect(axis, &QValueAxis::rangeChanged, chart, [heatMap] { heatMap->Refresh(); });
    return parts;
}

}  // namespace

// One input gives the line chart; any other count takes the map, which reads the first two axes.
TStudyChart NewStudyChart(const fluvane::TSweepResult& result, TChartLook look, TMapQuantity mapQuantity) {
    return result.AxisCount() == 1 ? NewLineChart(result, look) : NewMapChart(result, look, mapQuantity);
}
