#include "cli/StudyJson.h"

#include <cmath>

#include "engine/ParameterNames.h"

namespace fluvane {

std::vector<int> InputIndices(std::initializer_list<const char*> shortNames) {
    std::vector<int> indices;
    for (const char* name : shortNames) indices.push_back(*ParameterIndexByShortName(name));
    return indices;
}

TJson NumberOrNull(double value) { return std::isfinite(value) ? TJson(value) : TJson(nullptr); }

TJson StudyDocument(const char* command, const TAnalysisParameters& inputs) {
    TJson document;
    document["program"] = "fluvane-cli";
    document["version"] = FLUVANE_VERSION;
    document["command"] = command;
    TJson& values = document["inputs"] = TJson::object();
    for (int k = 0; k < kParameterCount; ++k) {
        values[kParameterNames[k].shortName] = NumberOrNull(inputs.*kParameterFields[k]);
    }
    return document;
}

TJson CaseJson(const TAnalysisParameters& parameters, const std::vector<int>& chosenInputs,
               const TCaseFigures& figures) {
    TJson json;
    TJson& values = json["values"] = TJson::object();
    for (int k : chosenInputs) values[kParameterNames[k].shortName] = NumberOrNull(parameters.*kParameterFields[k]);
    json["outcome"] = OutcomeWord(figures.outcome);
    json["message"] = figures.outcome == CaseOutcome::Error ? TJson(figures.message) : TJson(nullptr);
    json["entrance_pressure_Pa"] = NumberOrNull(figures.entrancePressure);
    json["uniformity"] = NumberOrNull(figures.uniformity);
    json["q_diff_min_pct"] = NumberOrNull(figures.qDiffMin);
    json["q_diff_max_pct"] = NumberOrNull(figures.qDiffMax);
    json["sweeps"] = figures.HasFigures() ? TJson(figures.sweeps) : TJson(nullptr);
    return json;
}

}  // namespace fluvane
