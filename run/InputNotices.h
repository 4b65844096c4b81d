#pragma once
// Inputs that no die and no fluid can have. The run computes with them as with
// any other value; the notices only tell the user.

#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"

namespace fluvane {

// One line per negative input among those that must be positive (every input
// but the taper factor, whose negative value is a widening cavity), in entry
// order, for example
//   "Notice: Slot gap H = -0.0254 cm is negative; a slot gap must be positive."
// Zeros get none: the arithmetic reports them. Values are written with
// decimalSeparator.
std::vector<std::string> ImpossibleInputNotices(const TAnalysisParameters& parameters, char decimalSeparator);

}  // namespace fluvane
