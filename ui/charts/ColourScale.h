#pragma once
// Uniformity as colour for the study's heat map: an even scale from dark
// violet (low) through teal to yellow (high), told apart on light and dark
// themes and by people who see red and green alike.

#include <QColor>
#include <vector>

#include "ui/charts/AxisScale.h"

class TColourScale {
public:
    // The scale spans low … high, widened as an axis would be where that is
    // too narrow to label (a single value gets room around it).
    TColourScale(double low, double high);

    QColor At(double value) const;
    double Low() const { return scale_.low; }
    double High() const { return scale_.high; }
    // Round values within the span, for the scale's labels.
    std::vector<double> Ticks() const;
    // Significant digits that tell neighbouring labels apart.
    int LabelDigits() const { return scale_.labelDigits; }

private:
    TAxisScale scale_;
};
