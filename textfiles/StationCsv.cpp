#include "StationCsv.h"

#include "ShortestNumber.h"

namespace fluvane {

namespace {

constexpr const char* kHeader =
    "station,x_cm,P_Pa,Q_cm3_s,DelQ_cm3_s,Q_DIFF_pct,APP_SR_C_1_s,SR_S_1_s,APP_VIS_C_Pa_s,"
    "VIS_S_Pa_s,A_cm2,Dh_cm,H_cm,Ls_cm";

constexpr double TStationRow::*kColumns[] = {
    &TStationRow::x,    &TStationRow::P,    &TStationRow::Q,    &TStationRow::DelQ, &TStationRow::QDiff,
    &TStationRow::SRc,  &TStationRow::SRs,  &TStationRow::VISc, &TStationRow::VISs, &TStationRow::A,
    &TStationRow::Dh,   &TStationRow::H,    &TStationRow::Ls,
};

}  // namespace

std::string StationCsvText(const TResultRecord& record) {
    std::string text = kHeader;
    text += '\n';
    for (int i = 1; i <= kSegmentCount; ++i) {
        text += std::to_string(i);
        for (double TStationRow::*column : kColumns) text += ',' + ShortestRoundTrip(record.stations[i - 1].*column);
        text += '\n';
    }
    return text;
}

}  // namespace fluvane
