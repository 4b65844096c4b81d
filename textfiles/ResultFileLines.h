#pragma once
// The text of the result file, line by line and without line ends: the writers
// add CRLF and do the file work.

#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "engine/SolveManifold.h"
#include "engine/FlowSolution.h"

namespace fluvane {

// The fixed texts of the result section, shared by the writer and the reader.
inline constexpr const char* kColumnNamesLine =
    "         P          Q       DelQ      Q_DIFF   APP_SR_C  SR_S     APP_VIS_C   VIS_S      A         Dh        H";
inline constexpr const char* kColumnUnitsLine =
    "        (Pa)      (cm3/s)  (cm3/s)     (%)       (1/s)   (1/s)      (PA.s)    (Pa.s)    (cm2)     (cm)      (cm)";
inline constexpr const char* kColumnNoteLine =
    "(Note: \"APP_\" denotes apparent, \"_C\" denotes cavity ,and \"_S\" denotes slot)";
inline constexpr const char* kEntrancePressureLineLabel = "   Entrance pressure (MPa)  =  ";
inline constexpr const char* kUniformityLineLabel = "   Uniformity (-)           =  ";

// The 51-byte label of parameter line k (entry-field order, lines 3–16): the
// value follows it directly. Greek letters are Shift-JIS byte pairs.
const char* ParameterLineLabel(int k);

// Lines 1–16: an empty line, "[INPUT DATA]" and the fourteen parameter lines.
std::vector<std::string> InputDataLines(const TAnalysisParameters& parameters);

// Lines 17–74, and after a solve that gave up a 75th line with the message.
std::vector<std::string> ResultLines(const TFlowSolution& solution, SolveOutcome outcome);

// Lines 73 and 74: the entrance pressure in MPa and the uniformity index.
std::string EntrancePressureLine(const TFlowSolution& solution);
std::string UniformityLine(const TFlowSolution& solution);

// Row of station i (1 … 50): twelve right-aligned fields, each followed by two blanks.
std::string StationRow(const TFlowSolution& solution, int station);

}  // namespace fluvane
