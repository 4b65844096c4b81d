/*
 * Evaluates the die's profiles at a distance s from the closed end, using the taper's power law
 * directly in s and reading every table at x = L − s. The constructor fixes L and the flow, halved
 * for a centre feed, and computes a constant temperature's shift factor once. The remaining
 * methods derive the closed end's straight piece, all table knots as distances, and the cavity and
 * slot volumes.
 */
#include "model/DieProfiles.h"

#include "model/FlowCurve.h"

#include <boost/math/quadrature/gauss.hpp>

#include <algorithm>
#include <cmath>

namespace fluvane::model {

// Expects x ascending, nonempty and as long as value. Because upper_bound leaves x[i−1] ≤ at <
// x[i], repeated x values never give a zero denominator. Example: x = {0, 2, 4}, value = {1, 3,
// 9}, at = 3 gives i = 2, w = 0.5 and 6.
double Interpolate(const std::vector<double>& x, const std::vector<double>& value, double at)
{
    if (at <= x.front()) return value.front();
    if (at >= x.back()) return value.back();
    const auto upper = std::upper_bound(x.begin(), x.end(), at);
    const std::size_t i = static_cast<std::size_t>(upper - x.begin());
    const double w = (at - x[i - 1]) / (x[i] - x[i - 1]);
    return value[i - 1] + w * (value[i] - value[i - 1]);
}

TDieProfiles::TDieProfiles(const TGeneralCase& c)
    : length_(c.die.feed == TFeed::centre ? c.die.width / 2 : c.die.width),
      flow_(c.die.feed == TFeed::centre ? c.process.flow / 2 : c.process.flow),
      cavity_(c.die.cavity),
      land_(c.die.land),
      gap_(c.die.gap),
      process_(c.process),
      fluid_(c.fluid),
      constantShift_(c.process.temperature ? ShiftFactor(c.fluid, *c.process.temperature) : 1)
{
}

bool TDieProfiles::ClosesAtEnd() const { return IsTaper() && cavity_.taperFactor > 0; }

// A = Ain·(s/L)^γ: at s = 0 it is 0 for γ > 0, Ain for γ = 0 and unbounded for γ < 0.
double TDieProfiles::Area(double s) const
{
    if (IsTaper()) return cavity_.entranceArea * std::pow(s / length_, cavity_.taperFactor);
    return Interpolate(cavity_.x, cavity_.area, XOf(s));
}

// The taper keeps the section's shape: Pe = Pein·√(A/Ain).
double TDieProfiles::Perimeter(double s) const { return Perimeter(s, Area(s)); }

double TDieProfiles::Perimeter(double s, double area) const
{
    // With A known this skips a second pow; the ratio area/Ain keeps the taper's section similar
    // to its entrance.
    if (IsTaper()) return cavity_.entrancePerimeter * std::sqrt(area / cavity_.entranceArea);
    return Interpolate(cavity_.x, cavity_.perimeter, XOf(s));
}

double TDieProfiles::Land(double s) const
{
    // Linear in s: endLength at the closed end (s = 0), entranceLength at the feed (s = L).
    if (land_.kind == TLandProfile::TKind::linear)
        return land_.endLength + (land_.entranceLength - land_.endLength) * (s / length_);
    return Interpolate(land_.length.x, land_.length.value, XOf(s));
}

double TDieProfiles::Gap(double s) const
{
    if (gap_.kind == TGapProfile::TKind::constant) return gap_.gap;
    return Interpolate(gap_.table.x, gap_.table.value, XOf(s));
}

double TDieProfiles::Temperature(double s) const
{
    if (process_.temperature) return *process_.temperature;
    // Reached only without a constant temperature, so the table must then be present.
    return Interpolate(process_.temperatureTable->x, process_.temperatureTable->value, XOf(s));
}

double TDieProfiles::Shift(double s) const
{
    if (process_.temperature) return constantShift_;
    return ShiftFactor(fluid_, Temperature(s));
}

double TDieProfiles::EndPieceLength() const
{
    double piece = length_;
    // The table's last piece lies next to the closed end, since its largest x is the smallest s;
    // each table needs at least two points.
    auto shorten = [&](const std::vector<double>& x) { piece = std::min(piece, x.back() - x[x.size() - 2]); };
    if (!IsTaper()) shorten(cavity_.x);
    if (land_.kind == TLandProfile::TKind::table) shorten(land_.length.x);
    if (gap_.kind == TGapProfile::TKind::table) shorten(gap_.table.x);
    if (process_.temperatureTable) shorten(process_.temperatureTable->x);
    return piece;
}

std::vector<double> TDieProfiles::KnotDistances() const
{
    std::vector<double> distances;
    auto add = [&](const std::vector<double>& x) {
        // Distances from several tables are appended unsorted and may repeat.
        for (double at : x) distances.push_back(length_ - at);
    };
    if (!IsTaper()) add(cavity_.x);
    if (land_.kind == TLandProfile::TKind::table) add(land_.length.x);
    if (gap_.kind == TGapProfile::TKind::table) add(gap_.table.x);
    if (process_.temperatureTable) add(process_.temperatureTable->x);
    return distances;
}

// Exact for every profile: the taper in closed form (γ > −1), a table by the
// trapezoidal rule, which is exact for a piecewise linear area.
double TDieProfiles::CavityVolume() const
{
    // ∫₀ᴸ Ain·(s/L)^γ ds = Ain·L/(1 + γ); for γ = 1 that is half of Ain·L.
    if (IsTaper()) return cavity_.entranceArea * length_ / (1 + cavity_.taperFactor);
    double volume = 0;
    for (std::size_t i = 1; i < cavity_.x.size(); ++i)
        volume += (cavity_.x[i] - cavity_.x[i - 1]) * (cavity_.area[i] + cavity_.area[i - 1]) / 2;
    return volume;
}

// H·Ls is quadratic between the knots of both profiles: three Gauss points per
// piece integrate it exactly.
double TDieProfiles::SlotVolume() const
{
    std::vector<double> knots{0, length_};
    if (land_.kind == TLandProfile::TKind::table) knots.insert(knots.end(), land_.length.x.begin(), land_.length.x.end());
    if (gap_.kind == TGapProfile::TKind::table) knots.insert(knots.end(), gap_.table.x.begin(), gap_.table.x.end());
    std::sort(knots.begin(), knots.end());
    // Removing repeats keeps every Gauss piece of nonzero length.
    knots.erase(std::unique(knots.begin(), knots.end()), knots.end());
    // The knots are in x, while Gap and Land take s, so x is turned into s here.
    auto slotSection = [&](double x) { return Gap(XOf(x)) * Land(XOf(x)); };
    double volume = 0;
    for (std::size_t i = 1; i < knots.size(); ++i)
        volume += boost::math::quadrature::gauss<double, 3>::integrate(slotSection, knots[i - 1], knots[i]);
    return volume;
}

}  // namespace fluvane::model
