/*
 * Builds the "[INPUT DATA]" block of the result file: an empty line, the heading, then one line
 * per analysis parameter, each its fixed label followed by its value. kParameterLines and
 * kParameterFields are indexed by the same k, so their orders must match. ParameterLineLabel
 * exposes the labels alone.
 */
#include <array>

#include "textfiles/NumberFormat.h"
#include "textfiles/ResultFileLines.h"

namespace fluvane {

namespace {

// Fixed goes to FormatFixed and General to FormatGeneral.
enum class TNumberStyle { Fixed, General };

struct TParameterLine {
    const char* label;  // 51 bytes: "=" at byte 49, the value from byte 52
    TNumberStyle style;
    // For Fixed, digits counts the decimals after the separator; for General, it is the least
    // number of exponent digits in scientific form.
    int precision;
    int digits;
};

// In entry-field order. The Greek letters are Shift-JIS byte pairs; each pair is
// a literal of its own so that a following hex digit ("0") is not swallowed by
// the escape.
constexpr std::array<TParameterLine, kParameterCount> kParameterLines = {{
    {"   Entrance cross sectional area   Ain (cm2)    =  ", TNumberStyle::Fixed, 7, 4},
    {"   Cavity taper factor   " "\x83\xC1" " (-)                 =  ", TNumberStyle::Fixed, 6, 4},
    {"   Entrance cavity perimeter   Pein (cm)        =  ", TNumberStyle::Fixed, 7, 4},
    {"   Entrance slot length   Lin (cm)              =  ", TNumberStyle::Fixed, 5, 2},
    {"   End slot length   Lend (cm)                  =  ", TNumberStyle::Fixed, 5, 2},
    {"   Die width   W (cm)                           =  ", TNumberStyle::Fixed, 6, 2},
    {"   Slot gap   H (cm)                            =  ", TNumberStyle::Fixed, 6, 4},
    {"   Shape factor for viscous friction   " "\x83\xC9" " (-)   =  ", TNumberStyle::Fixed, 6, 2},
    {"   Shape factor for inertia   " "\x83\xBF" " (-)            =  ", TNumberStyle::Fixed, 5, 3},
    {"   Reference viscosity   " "\x83\xC5" "0 (Pa.s)             =  ", TNumberStyle::General, 5, 2},
    {"   Reference shear rate   " "\x83\xC1" "0 (1/s)             =  ", TNumberStyle::General, 5, 2},
    {"   Power-law index   n (-)                      =  ", TNumberStyle::Fixed, 5, 3},
    {"   Density   " "\x83\xCF" " (g/cm3)                         =  ", TNumberStyle::Fixed, 5, 3},
    {"   Initial flow rate   Qin (cm3/s)              =  ", TNumberStyle::Fixed, 7, 2},
}};

std::string ValueText(const TParameterLine& line, double value, char decimalSeparator) {
    if (line.style == TNumberStyle::General) return FormatGeneral(value, line.precision, line.digits, decimalSeparator);
    return FormatFixed(value, line.precision, line.digits, decimalSeparator);
}

}  // namespace

// k must lie in 0 to kParameterCount - 1; std::array's operator[] does not check it.
const char* ParameterLineLabel(int k) { return kParameterLines[k].label; }

std::vector<std::string> InputDataLines(const TAnalysisParameters& parameters, char decimalSeparator) {
    // The empty first entry puts a blank line before the heading.
    std::vector<std::string> lines = {"", "[INPUT DATA]"};
    for (int k = 0; k < kParameterCount; ++k) {
        const TParameterLine& line = kParameterLines[k];
        // The value is read through the member pointer kParameterFields[k]. For example, an area
        // of 12.5 with Fixed, precision 7 and 4 digits has the integer part "12", which needs
        // fewer than 7 digits, so it is written plainly as "12.5000".
        lines.push_back(line.label + ValueText(line, parameters.*kParameterFields[k], decimalSeparator));
    }
    return lines;
}

}  // namespace fluvane
