#pragma once
// The die of one end-fed cavity, as the solve sees it: area, perimeter, land
// length, gap and temperature as functions of the distance s from the closed end
// (s = L − x). A centre-fed die is one of its halves: length W/2 and half the flow,
// the profiles read from the feed outward. Working in s keeps the closed end's
// taper A = Ain·(s/L)^γ exact for the tiny s at which the solve starts.

#include "model/GeneralCase.h"

namespace fluvane::model {

// Piecewise linear in x between the table's points; constant beyond its ends.
double Interpolate(const std::vector<double>& x, const std::vector<double>& value, double at);

class TDieProfiles {
public:
    explicit TDieProfiles(const TGeneralCase& generalCase);

    double Length() const { return length_; }       // L, cm: W, or W/2 when centre-fed
    double Flow() const { return flow_; }           // cm³/s into the cavity: Qin, or Qin/2
    bool ClosesAtEnd() const;                       // a taper with γ > 0: A = 0 at s = 0
    bool IsTaper() const { return cavity_.kind == TCavityProfile::TKind::taper; }
    double TaperFactor() const { return cavity_.taperFactor; }
    double EntranceArea() const { return cavity_.entranceArea; }
    double EntrancePerimeter() const { return cavity_.entrancePerimeter; }

    double Area(double s) const;         // A, cm²
    double Perimeter(double s) const;    // Pe, cm
    double Perimeter(double s, double area) const;  // the same, with A(s) known
    double Land(double s) const;         // Ls, cm
    double Gap(double s) const;          // H, cm
    double Temperature(double s) const;  // °C
    double Shift(double s) const;        // a_T at the die temperature there

    // The distance from the closed end over which every table is one straight
    // piece (L when there is no table): the closed end's expansion holds within it.
    double EndPieceLength() const;
    // The distances from the closed end of every table's points.
    std::vector<double> KnotDistances() const;

    double CavityVolume() const;         // ∫ A dx, cm³
    double SlotVolume() const;           // ∫ H·Ls dx, cm³

private:
    double XOf(double s) const { return length_ - s; }

    double length_;
    double flow_;
    TCavityProfile cavity_;
    TLandProfile land_;
    TGapProfile gap_;
    TProcess process_;
    TFluid fluid_;
    double constantShift_;
};

}  // namespace fluvane::model
