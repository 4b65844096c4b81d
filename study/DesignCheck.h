#pragma once
// The full-model check of a uniform-flow design: the designed case solved
// without inertia and with the case's α and ρ. When both solves end in an
// arithmetic error, the design cannot be checked nor run, so it is not offered
// (no data file is written, nothing is loaded into the form).

#include <optional>
#include <string>

#include "study/CaseFigures.h"

namespace fluvane {

// Why the design is not offered, naming both errors; nothing when either
// check solve reached its figures.
std::optional<std::string> UncheckedDesignReason(const TCaseFigures& withoutInertia, const TCaseFigures& withInertia);

}  // namespace fluvane
