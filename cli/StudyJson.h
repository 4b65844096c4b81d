#pragma once
// The JSON documents of the study subcommands. Keys are snake_case; inputs go by
// their short names; numbers are JSON numbers (nlohmann-json writes each double
// so that it reads back the same), null where a figure is unknown.

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"

namespace fluvane {

using TJson = nlohmann::ordered_json;

// {"program": "fluvane-cli", "version": …, "command": …, "inputs": {the fourteen}}
TJson StudyDocument(const char* command, const TAnalysisParameters& inputs);

// The entry-field indices of short input names.
std::vector<int> InputIndices(std::initializer_list<const char*> shortNames);

// A double as a JSON number, or null when it is not finite.
TJson NumberOrNull(double value);

// {"values": {name: value for each chosen input}, "outcome": …, "message": …,
//  "entrance_pressure_Pa": …, "uniformity": …, "q_diff_min_pct": …,
//  "q_diff_max_pct": …, "sweeps": …}
TJson CaseJson(const TAnalysisParameters& parameters, const std::vector<int>& chosenInputs,
               const TCaseFigures& figures);

}  // namespace fluvane
