#pragma once
// The sweep's table as CSV: UTF-8, LF, a header line, one row per case in grid
// order. Numbers in shortest round-trip form with "."; an unknown figure is an
// empty field.

#include <optional>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"
#include "study/SweepAxes.h"

namespace fluvane {

// The varied names in the order given, then
// outcome,entrance_pressure_Pa,uniformity,q_diff_min_pct,q_diff_max_pct,sweeps,message;
// with a pressure cap, within_cap before message.
std::string SweepCsvHeader(const std::vector<TSweepAxis>& axes, bool withPressureCap = false);

// The varied values as the solve used them, then the case's figures; with a
// cap (Pa), 1 when the case is within it (WithinPressureCap) and 0 otherwise.
std::string SweepCsvRow(const std::vector<TSweepAxis>& axes, const TAnalysisParameters& parameters,
                        const TCaseFigures& figures, std::optional<double> pressureCap = std::nullopt);

// A field quoted when it holds a comma, a quote or a line break (RFC 4180).
std::string CsvField(const std::string& text);

}  // namespace fluvane
