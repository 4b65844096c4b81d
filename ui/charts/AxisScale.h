#pragma once
// The range and ticks of a chart's value axis, worked out without Qt so that
// every chart of the window gets an axis it can draw and label, whatever the
// values: one value, values a hair apart, values near the largest double.
//
// Qt Charts treats a span below 1e-12 as none (the axis then falls back to
// another range while keeping its tick step, and lays out ticks without end)
// and compares ends only to 1e-12 of their size; labels of six digits cannot
// tell apart ticks closer than a millionth of their value. So an axis spans
// at least kLeastAxisSpan and kLeastRelativeAxisSpan of its largest value,
// stays within ±kLargestAxisValue (so its span is a finite number), has
// between 2 and 7 ticks, and labels them with the digits that tell
// neighbours apart.

#include <vector>

constexpr double kLeastAxisSpan = 1e-11;
constexpr double kLeastRelativeAxisSpan = 1e-10;
constexpr double kLargestAxisValue = 1e300;

struct TAxisScale {
    double low = 0;
    double high = 1;
    double firstTick = 0;  // the lowest labelled tick, at or above low
    double tickStep = 0.2;
    int tickCount = 6;     // firstTick + k·tickStep for k < tickCount, all within low … high
    int labelDigits = 6;   // significant digits that tell neighbouring labels apart
    bool ticksAtEnds = true;  // the first and last ticks are the ends

    // Tick k, with a tick at zero exactly zero (so its label reads "0").
    double Tick(int k) const;
};

enum class TAxisEnds {
    Round,  // the ends move out to the nearest ticks
    Exact,  // the ends stay where the values end (widened only when too narrow)
};

// An axis over low … high (in either order; a value that is not a number is
// left out, an infinite one stands at ±kLargestAxisValue). A single value gets
// a tenth of itself on either side (±1 around zero); values closer together
// than the least span get that span around their middle, kept on their side
// of zero.
TAxisScale LinearAxisScale(double low, double high, TAxisEnds ends);

// The least span an axis over low … high may have.
double LeastAxisSpan(double low, double high);

// The step between round labels over span, 1, 2 or 5 times a power of ten:
// the widest that gives at least four intervals (1 for a span that is not a
// positive finite number).
double RoundStep(double span);

// A logarithmic axis: whole decades 10^lowDecade … 10^highDecade around the
// positive values low … high, a label every decadesPerLabel decades (at most
// four labelled intervals), within 1e-300 … 1e300.
struct TLogAxisScale {
    int lowDecade = 0;
    int highDecade = 1;
    int decadesPerLabel = 1;
};
TLogAxisScale LogAxisScale(double low, double high);
