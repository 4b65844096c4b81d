#pragma once
// A run as JSON for scripts: the program, the fourteen inputs by their short
// names, the outcome ("converged", "not_converged" or "error") and its message,
// the summary figures and the stations with the CSV's columns as keys. Numbers
// are JSON numbers that read back as the very same doubles; a value that has
// no number (infinite, NaN, or not known) is null.

#include <array>
#include <optional>
#include <string>

#include "engine/AnalysisParameters.h"
#include "textfiles/ResultRecord.h"

namespace fluvane {

struct TProgramIdentity {
    std::string name;     // "fluvane-cli", "fluvane"
    std::string version;
};

// The inputs a run had read when it ended; nothing for those it had not.
using TInputsRead = std::array<std::optional<double>, kParameterCount>;

// A run that reached its results, converged or not.
std::string ResultJson(const TProgramIdentity& program, const TResultRecord& record);

// A run that ended with an error: its message, the inputs read, no figures.
std::string ErrorJson(const TProgramIdentity& program, const TInputsRead& inputs, const std::string& message);

}  // namespace fluvane
