#include "ui/charts/AxisScale.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr int kLeastIntervals = 4;
constexpr int kMostIntervals = 6;
constexpr int kLeastLabelDigits = 6;
constexpr int kMostLabelDigits = 15;
constexpr int kMostLabelledDecadeIntervals = 4;
constexpr int kLargestDecade = 300;

double WithinLargest(double value) { return std::clamp(value, -kLargestAxisValue, kLargestAxisValue); }

// A single value gets room around it; values too close together the least span.
std::pair<double, double> Widened(double low, double high) {
    if (low == high) {
        const double room = low == 0 ? 1 : std::abs(low) * 0.1;
        low -= room;
        high += room;
    }
    const double least = LeastAxisSpan(low, high);
    if (high - low < least) {
        const double middle = low / 2 + high / 2;
        double wideLow = middle - least / 2, wideHigh = middle + least / 2;
        // Values on one side of zero stay on it: a die width from 0 keeps its 0.
        if (low >= 0 && wideLow < 0) {
            wideLow = 0;
            wideHigh = least;
        } else if (high <= 0 && wideHigh > 0) {
            wideLow = -least;
            wideHigh = 0;
        }
        low = wideLow;
        high = wideHigh;
    }
    // Room beyond the largest value moves to the other end.
    if (high > kLargestAxisValue) {
        low -= high - kLargestAxisValue;
        high = kLargestAxisValue;
    }
    if (low < -kLargestAxisValue) {
        high = std::min(kLargestAxisValue, high + (-kLargestAxisValue - low));
        low = -kLargestAxisValue;
    }
    return {low, high};
}

// A count of steps nudged towards direction, so that a whole count off by
// rounding (17.999999999999996) counts as whole: by a billionth of a step and
// the rounding of a large count, never by half the count or more (a value a
// hair from zero stays on its side of zero).
double WithinRounding(double steps, int direction) {
    const double nudge = std::min(1e-9 + 1e-13 * std::abs(steps), std::abs(steps) / 2);
    return steps + direction * nudge;
}

// Enough significant digits that labels a step apart differ, at least six.
int LabelDigits(double firstTick, double lastTick, double step) {
    const double largest = std::max(std::abs(firstTick), std::abs(lastTick));
    if (!(largest > step)) return kLeastLabelDigits;
    const int digits = int(std::floor(std::log10(largest)) - std::floor(std::log10(step))) + 1;
    return std::clamp(digits, kLeastLabelDigits, kMostLabelDigits);
}

// The next round step up: 1 → 2 → 5 → 10 times a power of ten.
double NextRoundStep(double step) {
    const double decade = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = std::round(step / decade);
    return mantissa < 2 ? 2 * decade : mantissa < 5 ? 5 * decade : 10 * decade;
}

// The ends out to the next multiple of the step, unless an end is one but for rounding.
TAxisScale RoundEnds(double low, double high, double step) {
    TAxisScale scale;
    scale.tickStep = step;
    scale.low = std::floor(WithinRounding(low / step, +1)) * step;
    scale.high = std::ceil(WithinRounding(high / step, -1)) * step;
    scale.firstTick = scale.low;
    scale.tickCount = int(std::lround((scale.high - scale.low) / step)) + 1;
    return scale;
}

// The ends as given, ticks at the multiples of the step within.
TAxisScale ExactEnds(double low, double high, double step) {
    TAxisScale scale;
    scale.tickStep = step;
    scale.low = low;
    scale.high = high;
    scale.ticksAtEnds = false;
    scale.firstTick = std::ceil(WithinRounding(low / step, -1)) * step;
    scale.tickCount = int(std::floor((high - scale.firstTick) / step + 1e-9)) + 1;
    return scale;
}

}  // namespace

double TAxisScale::Tick(int k) const {
    const double tick = firstTick + k * tickStep;
    return std::abs(tick) < tickStep * 1e-9 ? 0 : tick;
}

double LeastAxisSpan(double low, double high) {
    return std::max(kLeastAxisSpan, kLeastRelativeAxisSpan * std::max(std::abs(low), std::abs(high)));
}

// The widest round step that still gives kLeastIntervals intervals.
double RoundStep(double span) {
    if (!(span > 0) || !std::isfinite(span)) return 1;
    const double widest = span / kLeastIntervals;
    const double decade = std::pow(10.0, std::floor(std::log10(widest)));
    for (double factor : {5.0, 2.0, 1.0})
        if (decade * factor <= widest) return decade * factor;
    return decade;
}

TAxisScale LinearAxisScale(double low, double high, TAxisEnds ends) {
    if (std::isnan(low)) low = high;
    if (std::isnan(high)) high = low;
    if (std::isnan(low)) low = high = 0;
    if (low > high) std::swap(low, high);
    std::tie(low, high) = Widened(WithinLargest(low), WithinLargest(high));

    // The widest round step with four intervals, coarser where the ends take
    // more than six (labels on a small plot keep clear of each other).
    TAxisScale scale;
    for (double step = RoundStep(high - low);; step = NextRoundStep(step)) {
        scale = ends == TAxisEnds::Round ? RoundEnds(low, high, step) : ExactEnds(low, high, step);
        if (scale.tickCount <= kMostIntervals + 1) break;
    }
    scale.labelDigits = LabelDigits(scale.firstTick, scale.Tick(scale.tickCount - 1), scale.tickStep);
    return scale;
}

TLogAxisScale LogAxisScale(double low, double high) {
    TLogAxisScale scale;
    if (!(low > 0) || !(high >= low)) return scale;
    int lowest = std::clamp(int(std::floor(std::log10(low))), -kLargestDecade, kLargestDecade - 1);
    int highest = std::clamp(int(std::ceil(std::log10(std::min(high, kLargestAxisValue)))), lowest, kLargestDecade);
    if (lowest == highest) {
        lowest = std::max(lowest - 1, -kLargestDecade);
        highest = std::min(highest + 1, kLargestDecade);
    }
    // Over more than four decades a label every second or third decade, so
    // the labels keep clear of each other even on a small plot.
    const int perLabel = (highest - lowest + kMostLabelledDecadeIntervals - 1) / kMostLabelledDecadeIntervals;
    scale.decadesPerLabel = perLabel;
    scale.lowDecade = perLabel * int(std::floor(double(lowest) / perLabel));
    scale.highDecade = perLabel * int(std::ceil(double(highest) / perLabel));
    return scale;
}
