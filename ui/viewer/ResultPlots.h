#pragma once
// The viewer's plots against the position across the die width: what each
// shows, and the chart that draws it for one result or several overlaid.

#include <QString>
#include <array>
#include <vector>

#include "ui/charts/ChartStyle.h"
#include "ui/viewer/ShownResult.h"

class QChart;

enum class TPlotKind { FlowDeviation, Pressure, CavityFlow, ShearRates, Viscosities };

// In the order the viewer and the report show them; the outflow deviation,
// the question every design review asks first, leads.
inline constexpr std::array<TPlotKind, 5> kPlotKinds = {
    TPlotKind::FlowDeviation, TPlotKind::Pressure, TPlotKind::CavityFlow,
    TPlotKind::ShearRates,    TPlotKind::Viscosities,
};

// The chart's title.
QString PlotTitle(TPlotKind kind);

// A short name for file names: "qdiff", "pressure", …
QString PlotFileStem(TPlotKind kind);

// A new chart with one series per result (two for the cavity and slot plots),
// titled axes with units and a legend by result name. The caller owns it.
QChart* NewResultChart(TPlotKind kind, const std::vector<TShownResult>& results, TChartLook look);

// Series properties the readout uses: the plotted quantity and its unit.
inline constexpr const char* kQuantityProperty = "fluvaneQuantity";
inline constexpr const char* kUnitProperty = "fluvaneUnit";
// Set on the series of a result file whose column holds a fixed number of
// decimals: the readout shows values with just those.
inline constexpr const char* kFileDecimalsProperty = "fluvaneFileDecimals";
