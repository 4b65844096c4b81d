#include "ui/viewer/ResultPlots.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ParameterNames.h"

namespace {

using fluvane::TStationRow;

// The decimals a result file's column holds; the pressure column has five
// significant digits instead, which the readout's own five keep.
constexpr int kSignificantColumn = -1;

struct TCurve {
    double TStationRow::*value;
    const char* part;  // "cavity" or "slot" where a plot shows both
    Qt::PenStyle style;
    int fileDecimals;
};

struct TPlotDefinition {
    const char* title;
    const char* fileStem;
    const char* quantity;  // short, as the result file's columns name it
    const char* unit;
    bool logarithmic;      // cavity and slot values lie decades apart
    std::vector<TCurve> curves;
};

const TPlotDefinition& Definition(TPlotKind kind) {
    static const TPlotDefinition definitions[] = {
        {"Outflow deviation per segment", "qdiff", "Q_DIFF", "%", false,
         {{&TStationRow::QDiff, nullptr, Qt::SolidLine, 3}}},
        {"Cavity pressure", "pressure", "P", "Pa", false,
         {{&TStationRow::P, nullptr, Qt::SolidLine, kSignificantColumn}}},
        {"Cavity flow", "flow", "Q", "cm³/s", false, {{&TStationRow::Q, nullptr, Qt::SolidLine, 3}}},
        {"Shear rate: cavity (solid), slot (dashed)", "shear-rate", "SR", "1/s", true,
         {{&TStationRow::SRc, "cavity", Qt::SolidLine, 3}, {&TStationRow::SRs, "slot", Qt::DashLine, 2}}},
        {"Viscosity: cavity (solid), slot (dashed)", "viscosity", "VIS", "Pa·s", true,
         {{&TStationRow::VISc, "cavity", Qt::SolidLine, 4}, {&TStationRow::VISs, "slot", Qt::DashLine, 4}}},
    };
    return definitions[static_cast<int>(kind)];
}

// Pressures of slot dies run to hundreds of kPa; smaller ones stay in Pa.
double PressureScale(const std::vector<TShownResult>& results) {
    double largest = 0;
    for (const TShownResult& result : results)
        for (const TStationRow& row : result.record.stations)
            if (std::isfinite(row.P)) largest = std::max(largest, std::abs(row.P));
    return largest >= 1e4 ? 1e-3 : 1.0;
}

const int kDieWidthIndex = *fluvane::ParameterIndexByShortName("W");

// The readout names the curve; the legend names only the result, once per
// result, as the title tells the solid and dashed curves apart.
QString SeriesName(const TShownResult& result, const TCurve& curve) {
    return curve.part ? QStringLiteral("%1, %2").arg(result.name, QString::fromLatin1(curve.part)) : result.name;
}

void ShowInLegend(QChart* chart, QLineSeries* series, const TCurve& curve, const TShownResult& result) {
    const bool first = curve.part == nullptr || curve.style == Qt::SolidLine;
    for (QLegendMarker* marker : chart->legend()->markers(series)) {
        marker->setVisible(first);
        marker->setLabel(result.name);
    }
}

// Points a plot cannot place (not finite, or not positive on a log axis) are left out.
QLineSeries* NewSeries(const TShownResult& result, const TCurve& curve, bool logarithmic, double scale) {
    auto* series = new QLineSeries;
    series->setName(SeriesName(result, curve));
    for (const TStationRow& row : result.record.stations) {
        const double value = row.*curve.value * scale;
        if (!std::isfinite(row.x) || !std::isfinite(value) || (logarithmic && value <= 0)) continue;
        series->append(row.x, value);
    }
    return series;
}

// Later curves are drawn over earlier ones: each a little thinner than the one
// before, so a curve that lies on another still shows the other at its edges
// (the slot's dashed curve over the cavity's solid one, a second result over
// the first).
qreal PenWidth(std::size_t drawOrder) {
    constexpr qreal kFirstWidth = 2.6;
    constexpr qreal kStep = 0.6;
    constexpr qreal kThinnest = 1.0;
    return std::max(kThinnest, kFirstWidth - kStep * qreal(drawOrder));
}

// The minor lines of a logarithmic axis (2 … 9 in each decade) crowd towards
// its top: hairlines half as strong as the major grid, so they do not print
// as grey bands.
void UseLightMinorGrid(QAbstractAxis* axis) {
    QColor colour = axis->gridLinePen().color();
    colour.setAlphaF(colour.alphaF() * 0.45);
    QPen pen(colour, 0.5);
    pen.setCosmetic(false);
    axis->setMinorGridLinePen(pen);
}

}  // namespace

QString PlotTitle(TPlotKind kind) { return QString::fromUtf8(Definition(kind).title); }

QString PlotFileStem(TPlotKind kind) { return QString::fromLatin1(Definition(kind).fileStem); }

QChart* NewResultChart(TPlotKind kind, const std::vector<TShownResult>& results, TChartLook look) {
    const TPlotDefinition& definition = Definition(kind);
    auto* chart = new QChart;
    StyleChart(chart, look);
    chart->setTitle(PlotTitle(kind));

    const double scale = kind == TPlotKind::Pressure ? PressureScale(results) : 1.0;
    const QString unit = scale == 1.0 ? QString::fromUtf8(definition.unit) : QStringLiteral("kPa");
    QAbstractAxis* xAxis = NewValueAxis(QStringLiteral("x from the feed end (cm)"), false);
    QAbstractAxis* yAxis =
        NewValueAxis(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(definition.quantity), unit),
                     definition.logarithmic);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    if (definition.logarithmic) UseLightMinorGrid(yAxis);

    double dieWidth = 0, yLow = std::numeric_limits<double>::infinity(), yHigh = -yLow;
    for (std::size_t r = 0; r < results.size(); ++r) {
        dieWidth = std::max(dieWidth, results[r].record.inputs[kDieWidthIndex]);
        for (const TCurve& curve : definition.curves) {
            QLineSeries* series = NewSeries(results[r], curve, definition.logarithmic, scale);
            chart->addSeries(series);
            series->attachAxis(xAxis);
            series->attachAxis(yAxis);
            series->setPen(QPen(ResultColour(r, look), PenWidth(chart->series().size() - 1), curve.style));
            // The stations of the headline plot are marked: it is read segment by segment.
            series->setPointsVisible(kind == TPlotKind::FlowDeviation);
            series->setMarkerSize(3);
            series->setProperty(kQuantityProperty, QString::fromUtf8(definition.quantity));
            series->setProperty(kUnitProperty, unit);
            if (results[r].fromFile && curve.fileDecimals != kSignificantColumn)
                series->setProperty(kFileDecimalsProperty, curve.fileDecimals);
            ShowInLegend(chart, series, curve, results[r]);
            for (const QPointF& point : series->points()) {
                yLow = std::min(yLow, point.y());
                yHigh = std::max(yHigh, point.y());
            }
        }
    }
    // The die width from 0 to W, with ticks at round steps from the feed end.
    FitAxisExactly(static_cast<QValueAxis*>(xAxis), 0, dieWidth);
    FitAxis(yAxis, yLow, yHigh);
    return chart;
}
