#pragma once
// The general model's solve: the entrance pressure that delivers the flow with no
// flow through the closed end, and the stations and figures at that pressure,
// to the case's relative tolerance.

#include "model/GeneralCase.h"
#include "model/GeneralSolution.h"

namespace fluvane::model {

// Checks the case first (TInvalidCase); a case without a steady solution is
// refused with the reason (TNoSteadySolution).
TGeneralSolution SolveGeneralCase(const TGeneralCase& generalCase);

}  // namespace fluvane::model
