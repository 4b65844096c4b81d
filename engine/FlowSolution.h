#pragma once
// Everything the engine computes, station by station. Station i (1 … 50) is the
// start of segment i; index 51 is the far end (used by Q and P only); index 0 and
// 52 … 101 are never used. Nothing here is ever cleared between runs: a value a
// run does not reach keeps what the previous run left.

#include <array>

namespace fluvane {

constexpr int kSegmentCount = 50;
constexpr int kStationArraySize = 102;

using TStationArray = std::array<double, kStationArraySize>;

struct TFlowSolution {
    TStationArray x{};      // station position, cm
    TStationArray P{};      // cavity pressure, Pa; P[1] is the entrance pressure
    TStationArray Q{};      // flow still in the cavity, cm³/s
    TStationArray A{};      // cavity area, cm²
    TStationArray Ls{};     // slot land length, cm
    TStationArray H{};      // slot gap, cm
    TStationArray Pe{};     // cavity perimeter, cm
    TStationArray VISc{};   // apparent cavity viscosity, Pa·s
    TStationArray VISs{};   // slot wall viscosity, Pa·s
    TStationArray SRc{};    // apparent cavity shear rate, 1/s
    TStationArray SRs{};    // slot wall shear rate, 1/s
    TStationArray Dh{};     // hydraulic diameter, cm
    TStationArray DelQ{};   // outflow through the slot along segment i, cm³/s
    TStationArray QDiff{};  // deviation of DelQ from the even share, %
    double outflowStdDev = 0;
    double uniformity = 0;
};

}  // namespace fluvane
