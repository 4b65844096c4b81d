/*
 * The words and number keys of a case file, shared by the reader and the writer so that both use
 * the same names in the same order. Each choice is a word array, and a word's index doubles as the
 * model enum's value. Each group of number keys pairs a key name with the double member it fills,
 * so one loop reads or writes a whole record. FluidParameterKeys and TemperatureLawKeys pick the
 * group for a chosen kind.
 */
#pragma once
// The names of a case file, shared by its reader and its writer: each choice's
// words and, for each choice, the number keys it holds and the fields they fill.

#include <array>
#include <span>
#include <string_view>

#include "model/GeneralCase.h"

namespace fluvane::casefile {

// The reader assigns record.*field from the key's value, and the writer emits record.*field under
// name.
template <typename TRecord>
struct TNumberKey {
    const char* name;
    double TRecord::*field;
};

// The reader refuses any other value of the top-level fluvane_case key, and the writer always
// writes this one.
inline constexpr int kCaseFileVersion = 1;

inline constexpr std::array<const char*, 2> kFeedWords = {"end", "centre"};

using model::TFluid;
// The reader casts a word's index to TFluidModel and the writer indexes this array by the cast
// value, so these words must stay in the enum's order. The same holds for every word array here.
inline constexpr std::array<const char*, 5> kFluidModelWords = {"newtonian", "power_law", "carreau_yasuda", "cross",
                                                                "herschel_bulkley"};

// The parameters of each fluid model, in the order a case file lists them
// (indexed like kFluidModelWords).
inline constexpr std::array<TNumberKey<TFluid>, 1> kNewtonianKeys = {{{"eta_Pa_s", &TFluid::eta}}};
inline constexpr std::array<TNumberKey<TFluid>, 3> kPowerLawKeys = {
    {{"eta0_Pa_s", &TFluid::eta0}, {"gamma0_1_s", &TFluid::gamma0}, {"n", &TFluid::n}}};
inline constexpr std::array<TNumberKey<TFluid>, 5> kCarreauYasudaKeys = {{{"eta0_Pa_s", &TFluid::eta0},
                                                                           {"eta_inf_Pa_s", &TFluid::etaInf},
                                                                           {"lambda_s", &TFluid::lambda},
                                                                           {"n", &TFluid::n},
                                                                           {"a", &TFluid::a}}};
inline constexpr std::array<TNumberKey<TFluid>, 4> kCrossKeys = {{{"eta0_Pa_s", &TFluid::eta0},
                                                                   {"eta_inf_Pa_s", &TFluid::etaInf},
                                                                   {"lambda_s", &TFluid::lambda},
                                                                   {"m", &TFluid::m}}};
inline constexpr std::array<TNumberKey<TFluid>, 3> kHerschelBulkleyKeys = {
    {{"tau0_Pa", &TFluid::tau0}, {"K_Pa_sn", &TFluid::K}, {"n", &TFluid::n}}};

// herschel_bulkley breaks out to the final return, and so does any value outside the four earlier
// cases, so a group is always returned.
inline std::span<const TNumberKey<TFluid>> FluidParameterKeys(model::TFluidModel fluidModel) {
    switch (fluidModel) {
        case model::TFluidModel::newtonian: return kNewtonianKeys;
        case model::TFluidModel::power_law: return kPowerLawKeys;
        case model::TFluidModel::carreau_yasuda: return kCarreauYasudaKeys;
        case model::TFluidModel::cross: return kCrossKeys;
        case model::TFluidModel::herschel_bulkley: break;
    }
    return kHerschelBulkleyKeys;
}

inline constexpr const char* kDensityKey = "density_g_cm3";
inline constexpr const char* kTemperatureLawKey = "temperature";

using model::TTemperatureLaw;
inline constexpr std::array<const char*, 2> kTemperatureLawWords = {"arrhenius", "wlf"};
inline constexpr std::array<TNumberKey<TTemperatureLaw>, 2> kArrheniusKeys = {
    {{"activation_energy_J_mol", &TTemperatureLaw::activationEnergy},
     {"reference_C", &TTemperatureLaw::referenceTemperature}}};
inline constexpr std::array<TNumberKey<TTemperatureLaw>, 3> kWlfKeys = {{{"C1", &TTemperatureLaw::C1},
                                                                         {"C2_K", &TTemperatureLaw::C2},
                                                                         {"reference_C", &TTemperatureLaw::referenceTemperature}}};

// Any law other than arrhenius gets the WLF keys.
inline std::span<const TNumberKey<TTemperatureLaw>> TemperatureLawKeys(TTemperatureLaw::TLaw law) {
    if (law == TTemperatureLaw::TLaw::arrhenius) return kArrheniusKeys;
    return kWlfKeys;
}

using model::TCavityProfile;
// Only the taper kind has a number-key group. The table kind's x_cm, area_cm2 and perimeter_cm
// arrays are named directly in the reader and the writer.
inline constexpr std::array<const char*, 2> kCavityProfileWords = {"taper", "table"};
inline constexpr std::array<TNumberKey<TCavityProfile>, 3> kTaperKeys = {
    {{"entrance_area_cm2", &TCavityProfile::entranceArea},
     {"entrance_perimeter_cm", &TCavityProfile::entrancePerimeter},
     {"taper_factor", &TCavityProfile::taperFactor}}};

using model::TLandProfile;
inline constexpr std::array<const char*, 2> kLandProfileWords = {"linear", "table"};
inline constexpr std::array<TNumberKey<TLandProfile>, 2> kLinearLandKeys = {
    {{"entrance_cm", &TLandProfile::entranceLength}, {"end_cm", &TLandProfile::endLength}}};

// Gaps have no number-key group: the constant kind's single number sits under "cm", and so does
// the table kind's value column.
inline constexpr std::array<const char*, 2> kGapProfileWords = {"constant", "table"};

// The key of the profile kind in die.cavity, die.land and die.gap.
inline constexpr const char* kProfileKey = "profile";
inline constexpr const char* kTableXKey = "x_cm";

}  // namespace fluvane::casefile
