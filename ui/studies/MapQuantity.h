#pragma once
// What the study's heat map can colour its cells by: the figures the sweep's
// CSV holds for each case (uniformity, entrance pressure, largest and
// smallest Q_DIFF, sweeps), and the uniformity on a scale that spreads its
// top, where good designs lie (0.99 … 1 washes out on a linear scale).

#include <QString>
#include <array>

#include "study/CaseFigures.h"

enum class TMapQuantity {
    Uniformity,
    UniformityTopSpread,  // coloured by −log10(1 − U), labelled with U
    EntrancePressure,     // MPa
    LargestQDiff,         // %
    SmallestQDiff,        // %
    Sweeps,
};

inline constexpr std::array<TMapQuantity, 6> kMapQuantities = {
    TMapQuantity::Uniformity,   TMapQuantity::UniformityTopSpread, TMapQuantity::EntrancePressure,
    TMapQuantity::LargestQDiff, TMapQuantity::SmallestQDiff,       TMapQuantity::Sweeps,
};

// The name in the chooser, "Uniformity, top spread (log of 1 − U)".
QString MapQuantityChoice(TMapQuantity quantity);
// The chart's title and the colour bar's, with the unit: "Entrance pressure (MPa)".
QString MapQuantityTitle(TMapQuantity quantity);

// The value the colour stands for (not a number for a case without it, or
// without figures: only cases with figures are coloured).
double MapColourValue(TMapQuantity quantity, const fluvane::TCaseFigures& figures);

// The label at a value of the colour scale: the quantity as the user reads
// it (for the top-spread uniformity, U = 1 − 10^−value, with the digits that
// tell its ticks apart).
QString MapColourLabel(TMapQuantity quantity, double colourValue, int significantDigits);
