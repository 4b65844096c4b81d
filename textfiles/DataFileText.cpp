#include "textfiles/DataFileText.h"

#include <array>

namespace fluvane {

namespace {

// The result file's labels with the Greek letters spelled out, so the file is
// plain ASCII whatever the texts are.
constexpr std::array<const char*, kParameterCount> kAsciiLabels = {
    "Entrance cross sectional area   Ain (cm2)",
    "Cavity taper factor   gamma (-)",
    "Entrance cavity perimeter   Pein (cm)",
    "Entrance slot length   Lin (cm)",
    "End slot length   Lend (cm)",
    "Die width   W (cm)",
    "Slot gap   H (cm)",
    "Shape factor for viscous friction   lambda",
    "Shape factor for inertia   alpha (-)",
    "Reference viscosity   eta0 (Pa.s)",
    "Reference shear rate   gamma0 (1/s)",
    "Power-law index   n (-)",
    "Density   rho (g/cm3)",
    "Initial flow rate   Qin (cm3/s)",
};

constexpr std::size_t kEqualsColumn = 48;  // 0-based, as in the result file
constexpr const char* kIndent = "   ";

}  // namespace

std::string DataFileLabel(int k) {
    std::string label = kIndent;
    label += kAsciiLabels[k];
    if (label.size() < kEqualsColumn) label.append(kEqualsColumn - label.size(), ' ');
    return label;
}

std::string DataFileText(const TDataValues& texts) {
    std::string bytes;
    for (int k = 0; k < kParameterCount; ++k) bytes += DataFileLabel(k) + "=  " + texts[k] + "\r\n";
    return bytes;
}

}  // namespace fluvane
