#pragma once
// Every value of a general case checked against what the model can use, before a
// solve: a value out of range is refused with its case-file path and why, for
// example "fluid.n: must be > 0, got -0.5" (TInvalidCase).

#include "model/GeneralCase.h"

namespace fluvane::model {

void CheckCase(const TGeneralCase& generalCase);

}  // namespace fluvane::model
