#pragma once
// The viewer's plots against the position across the die width: what each
// shows, and the chart that draws it for one result or several overlaid.

#include <QString>
#include <array>
#include <vector>

#include "ui/viewer/ShownResult.h"

class QAbstractAxis;
class QChart;
class QColor;

enum class TPlotKind { FlowDeviation, Pressure, CavityFlow, ShearRates, Viscosities };

// In the order the viewer and the report show them; the outflow deviation,
// the question every design review asks first, leads.
inline constexpr std::array<TPlotKind, 5> kPlotKinds = {
    TPlotKind::FlowDeviation, TPlotKind::Pressure, TPlotKind::CavityFlow,
    TPlotKind::ShearRates,    TPlotKind::Viscosities,
};

enum class TChartLook { Light, Dark };

// The chart's title.
QString PlotTitle(TPlotKind kind);

// A short name for file names: "qdiff", "pressure", …
QString PlotFileStem(TPlotKind kind);

// A new chart with one series per result (two for the cavity and slot plots),
// titled axes with units and a legend by result name. The caller owns it.
QChart* NewResultChart(TPlotKind kind, const std::vector<TShownResult>& results, TChartLook look);

// What the study plots share with these.
// The theme, a solid background, small margins, the legend below.
void StyleChart(QChart* chart, TChartLook look);
// One colour per result (or curve), told apart on light and dark backgrounds alike.
QColor ResultColour(std::size_t index, TChartLook look);
// A linear or logarithmic axis with plain number labels.
QAbstractAxis* NewValueAxis(const QString& title, bool logarithmic);
// Round limits around low … high (whole decades on a logarithmic axis).
void FitAxis(QAbstractAxis* axis, double low, double high);

// Series properties the readout uses: the plotted quantity and its unit.
inline constexpr const char* kQuantityProperty = "fluvaneQuantity";
inline constexpr const char* kUnitProperty = "fluvaneUnit";
