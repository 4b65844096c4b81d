#include "engine/PressureUnits.h"
#include "textfiles/NumberFormat.h"
#include "textfiles/ResultFileLines.h"

namespace fluvane {

namespace {

constexpr const char* kFieldSeparator = "  ";

}  // namespace

// The quotient stays in extended precision: rounding it to a double first can
// move a value that lies next to a tie of the third decimal.
std::string EntrancePressureLine(const TFlowSolution& solution, char decimalSeparator) {
    long double megapascals = static_cast<long double>(solution.P[1]) / kPascalsPerMegapascal;
    return kEntrancePressureLineLabel + FormatFixed(megapascals, 7, 3, decimalSeparator);
}

std::string UniformityLine(const TFlowSolution& solution, char decimalSeparator) {
    return kUniformityLineLabel + FormatFixed(solution.uniformity, 5, 3, decimalSeparator);
}

std::string StationRow(const TFlowSolution& solution, int station, char decimalSeparator) {
    std::string row;
    auto addField = [&row](const std::string& text, int width) {
        row += PadLeft(text, width);
        row += kFieldSeparator;
    };
    const int i = station;
    addField(IntegerText(i), 3);
    addField(FormatGeneral(solution.P[i], 5, 2, decimalSeparator), 9);
    addField(FormatFixed(solution.Q[i], 8, 3, decimalSeparator), 8);
    addField(FormatFixed(solution.DelQ[i], 8, 4, decimalSeparator), 8);
    addField(FormatFixed(solution.QDiff[i], 7, 3, decimalSeparator), 8);
    addField(FormatFixed(solution.SRc[i], 8, 3, decimalSeparator), 8);
    addField(FormatFixed(solution.SRs[i], 8, 2, decimalSeparator), 8);
    addField(FormatFixed(solution.VISc[i], 8, 4, decimalSeparator), 8);
    addField(FormatFixed(solution.VISs[i], 8, 4, decimalSeparator), 8);
    addField(FormatFixed(solution.A[i], 8, 4, decimalSeparator), 8);
    addField(FormatFixed(solution.Dh[i], 8, 4, decimalSeparator), 8);
    addField(FormatFixed(solution.H[i], 8, 4, decimalSeparator), 8);
    return row;
}

std::vector<std::string> ResultLines(const TFlowSolution& solution, SolveOutcome outcome, char decimalSeparator) {
    std::vector<std::string> lines = {"", "[RESULT]", kColumnNamesLine, kColumnUnitsLine};
    for (int i = 1; i <= kSegmentCount; ++i) lines.push_back(StationRow(solution, i, decimalSeparator));
    lines.push_back(kColumnNoteLine);
    lines.push_back("");
    lines.push_back(EntrancePressureLine(solution, decimalSeparator));
    lines.push_back(UniformityLine(solution, decimalSeparator));
    // A solve that gave up is marked in the file itself, so the numbers above
    // are never mistaken for a converged case.
    if (outcome == SolveOutcome::NotConverged) {
        lines.push_back(std::string("   ") + kNotConvergedMessage);
    }
    return lines;
}

}  // namespace fluvane
