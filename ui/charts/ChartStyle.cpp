#include "ui/charts/ChartStyle.h"

#include <QChart>
#include <QLegend>
#include <QLogValueAxis>
#include <QPalette>
#include <QValueAxis>
#include <cmath>

#include "ui/charts/AxisScale.h"

namespace {

void FitLogAxis(QLogValueAxis* axis, double low, double high) {
    const TLogAxisScale scale = LogAxisScale(low, high);
    axis->setBase(std::pow(10.0, scale.decadesPerLabel));
    // Minor lines at 2 … 9 within a labelled decade; none when a label spans several.
    axis->setMinorTickCount(scale.decadesPerLabel == 1 ? -1 : 0);
    // A hair beyond the ends, so rounding in the logarithms cannot drop their labels.
    axis->setRange(std::pow(10.0, scale.lowDecade) * 0.9999, std::pow(10.0, scale.highDecade) * 1.0001);
}

QString LabelFormat(int significantDigits) { return QStringLiteral("%.%1g").arg(significantDigits); }

// After a zoom the ticks follow the new range at a round step, so neither a
// zoom far out (a step too small for the range) nor far in (a step below
// what the numbers can tell apart) can make endless ticks.
void KeepTicksRound(QValueAxis* axis) {
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis](qreal min, qreal max) {
        const TAxisScale scale = LinearAxisScale(min, max, TAxisEnds::Exact);
        if (axis->tickType() == QValueAxis::TicksDynamic) {
            axis->setTickAnchor(scale.firstTick);
            axis->setTickInterval(scale.tickStep);
        }
        // A digit more: fixed ticks after a zoom stand closer than the round step.
        axis->setLabelFormat(LabelFormat(scale.labelDigits + 1));
    });
}

// The theme's background as one colour, so exported pictures have no seam
// between the chart and the margin around it.
void UseSolidBackground(QChart* chart) {
    const QBrush brush = chart->backgroundBrush();
    const QGradient* gradient = brush.gradient();
    chart->setBackgroundBrush(gradient && !gradient->stops().isEmpty() ? gradient->stops().first().second
                                                                       : brush.color());
}

}  // namespace

TChartLook ChartLookFor(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128 ? TChartLook::Dark : TChartLook::Light;
}

void StyleChart(QChart* chart, TChartLook look) {
    chart->setTheme(look == TChartLook::Dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    UseSolidBackground(chart);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // Each entry drawn as its series is (a dashed line dashed, a marked point
    // in its shape), so the study plots' cap line and case marks read at a glance.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
}

QColor ResultColour(std::size_t index, TChartLook look) {
    static const QColor colours[] = {{31, 119, 180}, {214, 39, 40},  {44, 160, 44},   {255, 127, 14},
                                     {148, 103, 189}, {140, 86, 75}, {227, 119, 194}, {23, 190, 207}};
    const QColor colour = colours[index % std::size(colours)];
    return look == TChartLook::Dark ? colour.lighter(135) : colour;
}

QAbstractAxis* NewValueAxis(const QString& title, bool logarithmic) {
    QAbstractAxis* axis;
    if (logarithmic) {
        auto* log = new QLogValueAxis;
        log->setBase(10);
        log->setLabelFormat(QStringLiteral("%g"));
        axis = log;
    } else {
        auto* linear = new QValueAxis;
        linear->setLabelFormat(QStringLiteral("%g"));
        KeepTicksRound(linear);
        axis = linear;
    }
    axis->setTitleText(title);
    return axis;
}

void FitAxis(QAbstractAxis* axis, double low, double high) {
    // No values (an empty range): the axis keeps its range.
    if (!(low <= high)) return;
    if (auto* log = qobject_cast<QLogValueAxis*>(axis)) {
        if (low > 0 && low <= high) FitLogAxis(log, low, high);
        return;
    }
    SetAxisScale(static_cast<QValueAxis*>(axis), LinearAxisScale(low, high, TAxisEnds::Round));
}

void FitAxisExactly(QValueAxis* axis, double low, double high) {
    SetAxisScale(axis, LinearAxisScale(low, high, TAxisEnds::Exact));
}

void SetAxisScale(QValueAxis* axis, const TAxisScale& scale) {
    axis->setRange(scale.low, scale.high);
    axis->setLabelFormat(LabelFormat(scale.labelDigits));
    if (scale.ticksAtEnds) {
        // Ticks at both ends: a fixed count spreads them evenly.
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setTickCount(scale.tickCount);
    } else {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(scale.firstTick);
        axis->setTickInterval(scale.tickStep);
    }
}
