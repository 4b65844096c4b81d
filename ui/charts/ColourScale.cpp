/*
 * Maps a value to a colour by linear interpolation between nine fixed samples across a span taken
 * from an exact linear axis scale, and lists that scale's ticks as label positions.
 */
#include "ui/charts/ColourScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Samples of the viridis scale at 0, 1/8, …, 1.
constexpr std::array<std::array<int, 3>, 9> kScale = {{
    {68, 1, 84}, {71, 45, 123}, {59, 82, 139}, {44, 114, 142}, {33, 145, 140},
    {40, 174, 128}, {94, 201, 98}, {173, 220, 48}, {253, 231, 37},
}};

}  // namespace

TColourScale::TColourScale(double low, double high) : scale_(LinearAxisScale(low, high, TAxisEnds::Exact)) {}

QColor TColourScale::At(double value) const {
    // t runs from 0 to 8 over the span, and values outside it are clamped to its ends; for
    // example, low 0, high 1 and value 0.3 give t = 2.4.
    const double t = std::clamp((value - Low()) / (High() - Low()), 0.0, 1.0) * (kScale.size() - 1);
    // Capping at the next-to-last sample keeps below + 1 in range at High itself: t = 8 gives
    // below 7 and f 1, which is the last sample.
    const std::size_t below = std::min(static_cast<std::size_t>(t), kScale.size() - 2);
    const double f = t - below;
    int rgb[3];
    for (int c = 0; c < 3; ++c) rgb[c] = int(std::lround(kScale[below][c] + f * (kScale[below + 1][c] - kScale[below][c])));
    return QColor(rgb[0], rgb[1], rgb[2]);
}

std::vector<double> TColourScale::Ticks() const {
    std::vector<double> ticks;
    for (int k = 0; k < scale_.tickCount; ++k) ticks.push_back(scale_.Tick(k));
    return ticks;
}
