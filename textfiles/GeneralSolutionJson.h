#pragma once
// A general-model solve as JSON for scripts: the program, "model": "general",
// the case as read with its defaults filled in, the outcome ("converged" or
// "error") and its message, the figures, and the stations with the CSV's
// columns as keys. Numbers are JSON numbers that read back as the very same
// doubles; a value that has none (infinite, 0/0 at a closed end) is null.

#include <string>

#include "model/GeneralCase.h"
#include "model/GeneralSolution.h"
#include "textfiles/ResultJson.h"

namespace fluvane {

std::string GeneralSolutionJson(const TProgramIdentity& program, const model::TGeneralCase& generalCase,
                                const model::TGeneralSolution& solution);

// A solve that ended with an error: its message, no figures, no stations.
std::string GeneralErrorJson(const TProgramIdentity& program, const model::TGeneralCase& generalCase,
                             const std::string& message);

}  // namespace fluvane
