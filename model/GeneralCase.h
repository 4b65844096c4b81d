#pragma once
// One case of the general die model, as a case file holds it: the die (feed,
// cavity, land and gap profiles, shape factors), the fluid (flow curve, density,
// temperature law), the process (flow, die temperature) and the numerics.
// Units are those of the case file's keys: cm, cm², s, Pa, Pa·s, g/cm³, °C.

#include <optional>
#include <string>
#include <vector>

namespace fluvane::model {

// A quantity given at increasing positions x (cm) from the feed, linear between them.
struct TTable {
    std::vector<double> x;
    std::vector<double> value;
};

enum class TFeed { end, centre };

// The cavity section along x: the classic taper A = Ain·(1 − x/L)^γ with
// Pe = Pein·√(A/Ain), or a table of areas and perimeters.
struct TCavityProfile {
    enum class TKind { taper, table } kind = TKind::taper;
    double entranceArea = 0;       // Ain, cm²        (taper)
    double entrancePerimeter = 0;  // Pein, cm        (taper)
    double taperFactor = 0;        // γ, -            (taper)
    std::vector<double> x;         // cm              (table)
    std::vector<double> area;      // cm²             (table)
    std::vector<double> perimeter; // cm              (table)
};

// The slot land length along x: linear from the feed to the end, or a table.
struct TLandProfile {
    enum class TKind { linear, table } kind = TKind::linear;
    double entranceLength = 0;     // Lin, cm         (linear)
    double endLength = 0;          // Lend, cm        (linear)
    TTable length;                 // cm              (table)
};

// The slot gap along x: constant, or a table.
struct TGapProfile {
    enum class TKind { constant, table } kind = TKind::constant;
    double gap = 0;                // H, cm           (constant)
    TTable table;                  // cm              (table)
};

struct TDie {
    TFeed feed = TFeed::end;
    double width = 0;              // W, cm: the whole die, both halves of a centre-fed one
    TCavityProfile cavity;
    TLandProfile land;
    TGapProfile gap;
    double frictionShapeFactor = 16;  // λ, -
    double inertiaShapeFactor = 0;    // α, -
};

enum class TFluidModel { newtonian, power_law, carreau_yasuda, cross, herschel_bulkley };

// Time–temperature superposition: η(γ̇, T) = a_T·η_ref(a_T·γ̇).
struct TTemperatureLaw {
    enum class TLaw { arrhenius, wlf } law = TLaw::arrhenius;
    double activationEnergy = 0;   // E, J/mol        (arrhenius)
    double C1 = 0;                 // -               (wlf)
    double C2 = 0;                 // K               (wlf)
    double referenceTemperature = 0;  // T_ref, °C
};

// The parameters each model reads; the others stay 0.
struct TFluid {
    TFluidModel model = TFluidModel::newtonian;
    double eta = 0;      // η, Pa·s                         newtonian
    double eta0 = 0;     // η0, Pa·s                        power_law, carreau_yasuda, cross
    double gamma0 = 0;   // γ0, 1/s                         power_law
    double n = 0;        // -                               power_law, carreau_yasuda, herschel_bulkley
    double etaInf = 0;   // η∞, Pa·s                        carreau_yasuda, cross
    double lambda = 0;   // λ, s                            carreau_yasuda, cross
    double a = 0;        // -                               carreau_yasuda
    double m = 0;        // -                               cross
    double tau0 = 0;     // τ0, Pa                          herschel_bulkley
    double K = 0;        // Pa·sⁿ                           herschel_bulkley
    double density = 0;  // ρ, g/cm³
    std::optional<TTemperatureLaw> temperature;  // none: no shift
};

struct TProcess {
    double flow = 0;                          // Qin, cm³/s into the die
    std::optional<double> temperature;        // °C, constant along the die
    std::optional<TTable> temperatureTable;   // °C along x; one of the two is set
    std::optional<double> deadZoneWallStress; // Pa; default 1.1·τ0 or 1 Pa
};

struct TNumerics {
    int stations = 51;                 // equally spaced output points from x = 0 to L
    double relativeTolerance = 1e-8;
};

struct TGeneralCase {
    std::string name;
    TDie die;
    TFluid fluid;
    TProcess process;
    TNumerics numerics;
};

}  // namespace fluvane::model
