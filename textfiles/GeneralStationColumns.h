#pragma once
// The columns of the general model's station table, shared by its CSV and its
// JSON: the name (with its unit) and the value of a station, nothing for a
// value that has none (0/0 at a closed end, a residence time that diverges).

#include <array>
#include <optional>

#include "model/GeneralSolution.h"

namespace fluvane {

struct TGeneralStationColumn {
    const char* name;
    std::optional<double> (*value)(const model::TGeneralStation& station);
};

inline constexpr const char* kGeneralStationNumberColumn = "station";

inline constexpr std::array<TGeneralStationColumn, 17> kGeneralStationColumns = {{
    {"x_cm", [](const model::TGeneralStation& s) -> std::optional<double> { return s.x; }},
    {"P_Pa", [](const model::TGeneralStation& s) -> std::optional<double> { return s.P; }},
    {"Q_cm3_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.Q; }},
    {"q_cm2_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.q; }},
    {"Q_DIFF_pct", [](const model::TGeneralStation& s) -> std::optional<double> { return s.QDiff; }},
    {"tau_cavity_Pa", [](const model::TGeneralStation& s) -> std::optional<double> { return s.tauCavity; }},
    {"tau_slot_Pa", [](const model::TGeneralStation& s) -> std::optional<double> { return s.tauSlot; }},
    {"SR_C_1_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.SRc; }},
    {"SR_S_1_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.SRs; }},
    {"VIS_C_Pa_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.VISc; }},
    {"VIS_S_Pa_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.VISs; }},
    {"A_cm2", [](const model::TGeneralStation& s) -> std::optional<double> { return s.A; }},
    {"Pe_cm", [](const model::TGeneralStation& s) -> std::optional<double> { return s.Pe; }},
    {"Ls_cm", [](const model::TGeneralStation& s) -> std::optional<double> { return s.Ls; }},
    {"H_cm", [](const model::TGeneralStation& s) -> std::optional<double> { return s.H; }},
    {"T_C", [](const model::TGeneralStation& s) -> std::optional<double> { return s.T; }},
    {"residence_time_s", [](const model::TGeneralStation& s) -> std::optional<double> { return s.residenceTime; }},
}};

}  // namespace fluvane
