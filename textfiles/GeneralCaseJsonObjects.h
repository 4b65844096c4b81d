#pragma once
// The case file's objects as nlohmann JSON values, for the writers in textfiles/
// that put a case or a fluid inside a larger document.

#include <nlohmann/json.hpp>

#include "model/GeneralCase.h"

namespace fluvane::casefile {

// Keys stay in the order a case file lists them.
using TJson = nlohmann::ordered_json;

TJson CaseObject(const model::TGeneralCase& generalCase);
TJson FluidObject(const model::TFluid& fluid);

}  // namespace fluvane::casefile
