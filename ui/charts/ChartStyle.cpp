#include "ui/charts/ChartStyle.h"

#include <QChart>
#include <QLegend>
#include <QLogValueAxis>
#include <QPalette>
#include <QValueAxis>
#include <cmath>

namespace {

// Whole decades around the data; over more than four decades a label every
// second or third decade, so the labels keep clear of each other even on a
// small plot.
void FitLogAxis(QLogValueAxis* axis, double low, double high) {
    constexpr double kMostLabels = 4;
    double lowest = std::floor(std::log10(low));
    double highest = std::ceil(std::log10(high));
    if (lowest == highest) {
        lowest -= 1;
        highest += 1;
    }
    const double decadesPerLabel = std::ceil((highest - lowest) / kMostLabels);
    lowest = decadesPerLabel * std::floor(lowest / decadesPerLabel);
    highest = decadesPerLabel * std::ceil(highest / decadesPerLabel);
    axis->setBase(std::pow(10.0, decadesPerLabel));
    // Minor lines at 2 … 9 within a labelled decade; none when a label spans several.
    axis->setMinorTickCount(decadesPerLabel == 1 ? -1 : 0);
    // A hair beyond the ends, so rounding in the logarithms cannot drop their labels.
    axis->setRange(std::pow(10.0, lowest) * 0.9999, std::pow(10.0, highest) * 1.0001);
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
        axis = linear;
    }
    axis->setTitleText(title);
    return axis;
}

// Linear axes get round limits.
void FitAxis(QAbstractAxis* axis, double low, double high) {
    if (!(low <= high)) return;
    if (auto* log = qobject_cast<QLogValueAxis*>(axis)) {
        FitLogAxis(log, low, high);
        return;
    }
    auto* linear = static_cast<QValueAxis*>(axis);
    if (low == high) {
        const double margin = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= margin;
        high += margin;
    }
    linear->setRange(low, high);
    linear->applyNiceNumbers();
}
