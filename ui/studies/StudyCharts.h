#pragma once
// The charts of the design study: uniformity and entrance pressure against
// one input (lines on two value axes), or a figure of the cases over two
// inputs as a heat map with the entrance-pressure cap drawn as a contour and
// the cases above it shaded. Failed cases
// break the lines or show as hatched cells, and are named in the legend.

#include "ui/charts/ChartStyle.h"
#include "ui/studies/MapQuantity.h"
#include "study/SweepResult.h"

class QChart;
class QScatterSeries;
class QXYSeries;
class THeatMapItem;

struct TStudyChart {
    QChart* chart = nullptr;  // the caller owns it
    // A series on the horizontal axis and the uniformity (one input) or second
    // input's (two inputs) axis: positions in the plot map through it.
    QXYSeries* reference = nullptr;
    THeatMapItem* heatMap = nullptr;               // two inputs
    QScatterSeries* uniformityMarker = nullptr;    // one input: rings around the points under the cursor
    QScatterSeries* pressureMarker = nullptr;
};

// Two inputs: the heat map coloured by mapQuantity.
TStudyChart NewStudyChart(const fluvane::TSweepResult& result, TChartLook look,
                          TMapQuantity mapQuantity = TMapQuantity::Uniformity);
