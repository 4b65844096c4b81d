/*
 * Builds the study documents' JSON values and streams one-array documents through a sink.
 * StudyDocument and CaseJson build ordered objects whose keys keep their insertion order.
 * TJsonArrayWriter takes the head at construction, the elements through Add and the tail through
 * Finish, in that order. It reindents each piece so that the joined bytes match dump(2) of the
 * whole document.
 */
#include "cli/StudyJson.h"

#include <cmath>

#include "engine/ParameterNames.h"

namespace fluvane {

std::vector<int> InputIndices(std::initializer_list<const char*> shortNames) {
    std::vector<int> indices;
    // Each name must be one the lookup knows, because its result is dereferenced without a check.
    for (const char* name : shortNames) indices.push_back(*ParameterIndexByShortName(name));
    return indices;
}

// JSON has no NaN or infinity, so those values become null rather than an invalid token.
TJson NumberOrNull(double value) { return std::isfinite(value) ? TJson(value) : TJson(nullptr); }

TJson StudyDocument(const char* command, const TAnalysisParameters& inputs) {
    TJson document;
    document["program"] = "fluvane-cli";
    document["version"] = FLUVANE_VERSION;
    document["command"] = command;
    TJson& values = document["inputs"] = TJson::object();
    // Keys come out in kParameterFields order, because ordered_json keeps insertion order.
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
    // Only an Error case carries its text; every other outcome writes null.
    json["message"] = figures.outcome == CaseOutcome::Error ? TJson(figures.message) : TJson(nullptr);
    json["entrance_pressure_Pa"] = NumberOrNull(figures.entrancePressure);
    json["uniformity"] = NumberOrNull(figures.uniformity);
    json["q_diff_min_pct"] = NumberOrNull(figures.qDiffMin);
    json["q_diff_max_pct"] = NumberOrNull(figures.qDiffMax);
    json["sweeps"] = figures.HasFigures() ? TJson(figures.sweeps) : TJson(nullptr);
    return json;
}

}  // namespace fluvane

namespace fluvane {

namespace {

// Matches dump(2), so the streamed pieces line up with a whole-document dump.
constexpr int kIndent = 2;

}  // namespace

TJsonArrayWriter::TJsonArrayWriter(TSink sink, const TJson& head, const std::string& arrayKey,
                                   TJson::error_handler_t invalidUtf8)
    : sink_(std::move(sink)), invalidUtf8_(invalidUtf8) {
    std::string text = Dumped(head, 0);
    // The head needs at least one member for its dump to end in these two characters; cutting them
    // leaves the last member open so the array key can follow.
    text.resize(text.size() - 2);  // the closing "\n}"
    sink_(text + ",\n" + std::string(kIndent, ' ') + Dumped(TJson(arrayKey), 0) + ": [");
}

// A string in JSON never holds a raw line end, so every line end of a dump
// starts a line that the depth indents further.
std::string TJsonArrayWriter::Dumped(const TJson& value, int depth) const {
    const std::string text = value.dump(kIndent, ' ', false, invalidUtf8_);
    const std::string lineStart = "\n" + std::string(depth * kIndent, ' ');
    std::string indented;
    indented.reserve(text.size());
    for (char c : text) {
        if (c == '\n') {
            indented += lineStart;
        } else {
            indented += c;
        }
    }
    return indented;
}

void TJsonArrayWriter::Add(const TJson& element) {
    // Elements sit at depth 2, four spaces in, and Dumped shifts their inner lines by the same
    // four.
    sink_((empty_ ? "\n" : ",\n") + std::string(2 * kIndent, ' ') + Dumped(element, 2));
    empty_ = false;
}

void TJsonArrayWriter::Finish(const TJson& tail) {
    // dump(2) writes an empty array as "[]", so it closes right after "[".
    std::string text = empty_ ? "]" : "\n" + std::string(kIndent, ' ') + "]";
    for (const auto& [key, value] : tail.items()) {
        // Keys are dumped so that they get escaped; values sit at depth 1, like any top-level
        // member.
        text += ",\n" + std::string(kIndent, ' ') + Dumped(TJson(key), 0) + ": " + Dumped(value, 1);
    }
    sink_(text + "\n}\n");
}

}  // namespace fluvane
