#pragma once
// What every chart of the window shares, the viewer's plots and the studies'
// alike: the look, the colours of results, and value axes with round limits.

#include <QString>
#include <cstddef>

class QAbstractAxis;
class QChart;
class QColor;
class QPalette;
class QValueAxis;
struct TAxisScale;

enum class TChartLook { Light, Dark };

// Dark charts on a dark desktop, light ones elsewhere.
TChartLook ChartLookFor(const QPalette& palette);

// The theme, a solid background, small margins, the legend below.
void StyleChart(QChart* chart, TChartLook look);

// One colour per result (or curve), told apart on light and dark backgrounds alike.
QColor ResultColour(std::size_t index, TChartLook look);

// A linear or logarithmic axis with plain number labels.
QAbstractAxis* NewValueAxis(const QString& title, bool logarithmic);

// Round limits around low … high (whole decades on a logarithmic axis), as
// wide as the axis needs to label them (see AxisScale.h).
void FitAxis(QAbstractAxis* axis, double low, double high);
// The axis from low to high (widened only where too narrow to label), with
// ticks at round values within.
void FitAxisExactly(QValueAxis* axis, double low, double high);
// Every linear axis of the window gets its range and ticks here.
void SetAxisScale(QValueAxis* axis, const TAxisScale& scale);
