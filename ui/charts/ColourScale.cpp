#include "ui/charts/ColourScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kLeastIntervals = 4;

// Samples of the viridis scale at 0, 1/8, …, 1.
constexpr std::array<std::array<int, 3>, 9> kScale = {{
    {68, 1, 84}, {71, 45, 123}, {59, 82, 139}, {44, 114, 142}, {33, 145, 140},
    {40, 174, 128}, {94, 201, 98}, {173, 220, 48}, {253, 231, 37},
}};

}  // namespace

TColourScale::TColourScale(double low, double high) : low_(low), high_(high) {
    if (!(high_ > low_)) {
        const double room = low_ == 0 ? 1e-6 : std::abs(low_) * 1e-6;
        low_ -= room;
        high_ += room;
    }
}

QColor TColourScale::At(double value) const {
    const double t = std::clamp((value - low_) / (high_ - low_), 0.0, 1.0) * (kScale.size() - 1);
    const std::size_t below = std::min(static_cast<std::size_t>(t), kScale.size() - 2);
    const double f = t - below;
    int rgb[3];
    for (int c = 0; c < 3; ++c) rgb[c] = int(std::lround(kScale[below][c] + f * (kScale[below + 1][c] - kScale[below][c])));
    return QColor(rgb[0], rgb[1], rgb[2]);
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

std::vector<double> TColourScale::Ticks() const {
    const double step = RoundStep(high_ - low_);
    std::vector<double> ticks;
    for (double k = std::ceil(low_ / step); k * step <= high_ + step * 1e-9 && ticks.size() < 20; ++k) {
        const double tick = k * step;
        ticks.push_back(std::abs(tick) < step * 1e-9 ? 0 : tick);
    }
    return ticks;
}
