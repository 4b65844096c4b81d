#pragma once
// The names of the station table's columns for other programs: the CSV header
// and the keys of the JSON stations, unit after the last underscore.

#include <array>

#include "textfiles/ResultRecord.h"

namespace fluvane {

inline constexpr const char* kStationNumberColumn = "station";  // 1 … 50

struct TStationColumn {
    const char* name;
    double TStationRow::*field;
};

inline constexpr std::array<TStationColumn, 13> kStationColumns = {{
    {"x_cm", &TStationRow::x},
    {"P_Pa", &TStationRow::P},
    {"Q_cm3_s", &TStationRow::Q},
    {"DelQ_cm3_s", &TStationRow::DelQ},
    {"Q_DIFF_pct", &TStationRow::QDiff},
    {"APP_SR_C_1_s", &TStationRow::SRc},
    {"SR_S_1_s", &TStationRow::SRs},
    {"APP_VIS_C_Pa_s", &TStationRow::VISc},
    {"VIS_S_Pa_s", &TStationRow::VISs},
    {"A_cm2", &TStationRow::A},
    {"Dh_cm", &TStationRow::Dh},
    {"H_cm", &TStationRow::H},
    {"Ls_cm", &TStationRow::Ls},
}};

}  // namespace fluvane
