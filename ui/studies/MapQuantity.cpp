/*
 * Gives each heat-map quantity its name in the chooser, its title, the number a case is coloured
 * by, and the label a colour value gets. The top-spread uniformity is the one quantity whose
 * colour value differs from what the user reads, and for it MapColourValue and MapColourLabel undo
 * each other.
 */
#include "ui/studies/MapQuantity.h"

#include <algorithm>
#include <cmath>

#include "engine/PressureUnits.h"
#include "ui/common/DisplayNumber.h"

namespace {

// 1 − U below this counts as this: a perfectly uniform case sits at the top
// of the scale, not at infinity.
constexpr double kSmallestShortfall = 1e-12;

struct TQuantityWords {
    const char* choice;
    const char* title;
};

TQuantityWords Words(TMapQuantity quantity) {
    switch (quantity) {
        case TMapQuantity::Uniformity: return {"Uniformity", "Uniformity (-)"};
        case TMapQuantity::UniformityTopSpread:
            return {"Uniformity, top spread (log of 1 − U)", "Uniformity (-), spread by log(1 − U)"};
        case TMapQuantity::EntrancePressure: return {"Entrance pressure", "Entrance pressure (MPa)"};
        case TMapQuantity::LargestQDiff: return {"Largest Q_DIFF", "Largest Q_DIFF (%)"};
        case TMapQuantity::SmallestQDiff: return {"Smallest Q_DIFF", "Smallest Q_DIFF (%)"};
        case TMapQuantity::Sweeps: return {"Sweeps", "Sweeps (-)"};
    }
    // Reached only for a value outside the enumerators, which gets empty words.
    return {"", ""};
}

}  // namespace

QString MapQuantityChoice(TMapQuantity quantity) { return QString::fromUtf8(Words(quantity).choice); }

QString MapQuantityTitle(TMapQuantity quantity) { return QString::fromUtf8(Words(quantity).title); }

double MapColourValue(TMapQuantity quantity, const fluvane::TCaseFigures& f) {
    // Cases without figures give kUnknown, and the heat map leaves a cell uncoloured when its
    // value is not finite.
    if (!f.HasFigures()) return fluvane::TCaseFigures::kUnknown;
    switch (quantity) {
        case TMapQuantity::Uniformity: return f.uniformity;
        case TMapQuantity::UniformityTopSpread:
            // Example: U = 0.999 gives 1 − U = 0.001 and value 3; U = 1 is floored at 1e-12 and
            // gives 12, the top of the range.
            return -std::log10(std::max(1 - f.uniformity, kSmallestShortfall));
        case TMapQuantity::EntrancePressure: return f.entrancePressure / fluvane::kPascalsPerMegapascal;
        case TMapQuantity::LargestQDiff: return f.qDiffMax;
        case TMapQuantity::SmallestQDiff: return f.qDiffMin;
        case TMapQuantity::Sweeps: return f.sweeps;
    }
    return fluvane::TCaseFigures::kUnknown;
}

QString MapColourLabel(TMapQuantity quantity, double colourValue, int significantDigits) {
    if (quantity != TMapQuantity::UniformityTopSpread) return DisplayNumber(colourValue, significantDigits);
    // Each decade of 1 − U takes a digit: 0.9, 0.99, 0.999 …, and two more
    // digits tell apart ticks within a decade.
    const int digits = std::clamp(int(std::ceil(colourValue)) + 2, 2, 15);
    return DisplayNumber(1 - std::pow(10.0, -colourValue), digits);
}
