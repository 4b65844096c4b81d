#pragma once
// The JSON documents of the study subcommands. Keys are snake_case; inputs go by
// their short names; numbers are JSON numbers (nlohmann-json writes each double
// so that it reads back the same), null where a figure is unknown.

#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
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

namespace fluvane {

// A JSON document with one long array, written as it is formed rather than
// held whole: the members before the array, its elements one by one, then the
// members after it. The bytes are those of the whole document's dump(2).
class TJsonArrayWriter {
public:
    using TSink = std::function<void(std::string_view)>;

    // head: the document's members before the array, at least one.
    TJsonArrayWriter(TSink sink, const TJson& head, const std::string& arrayKey,
                     TJson::error_handler_t invalidUtf8 = TJson::error_handler_t::strict);
    void Add(const TJson& element);
    // The members after the array, the closing brace and a line end.
    void Finish(const TJson& tail);

private:
    std::string Dumped(const TJson& value, int depth) const;

    TSink sink_;
    TJson::error_handler_t invalidUtf8_;
    bool empty_ = true;
};

}  // namespace fluvane
