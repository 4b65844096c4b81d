#pragma once
// The text of the result file, line by line and without line ends: the writers
// add CRLF and do the file work.

#include <string>
#include <vector>

#include "AnalysisParameters.h"
#include "EntrancePressureIteration.h"
#include "FlowSolution.h"

namespace fluvane {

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
