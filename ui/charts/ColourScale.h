#pragma once
// Uniformity as colour for the study's heat map: an even scale from dark
// violet (low) through teal to yellow (high), told apart on light and dark
// themes and by people who see red and green alike.

#include <QColor>
#include <vector>

class TColourScale {
public:
    // The scale spans low … high; a single value gets a little room around it.
    TColourScale(double low, double high);

    QColor At(double value) const;
    double Low() const { return low_; }
    double High() const { return high_; }
    // Round values within the span, for the scale's labels.
    std::vector<double> Ticks() const;

private:
    double low_;
    double high_;
};

// The step between round labels over span, 1, 2 or 5 times a power of ten:
// the widest that gives at least four intervals.
double RoundStep(double span);
