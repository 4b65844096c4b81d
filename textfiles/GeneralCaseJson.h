#pragma once
// Case files of the general model: one JSON object holding a whole case, its
// keys carrying their units ("width_cm", "eta0_Pa_s").
//
// Reading takes the file as it stands and never guesses: an unknown or missing
// key, a key given twice, a value of the wrong type, a word that is not one of
// the choices, a JSON syntax error or a case-file version other than 1 is
// refused with model::TInvalidCase naming the key's path and why, for example
// "die.width_cm: must be a number, got \"66\"" or "fluid.n: missing". Whether
// the values are in range is model::CheckCase's to say.

#include <string>
#include <string_view>

#include "model/GeneralCase.h"

namespace fluvane {

// The case in the text of a case file. A syntax error is named by its place,
// "line 3, column 14: syntax error while parsing object - …".
model::TGeneralCase ReadGeneralCase(std::string_view text);

// The case as a case file: every key, the optional numerics filled in with
// their defaults, numbers as the shortest texts that read back as the same
// doubles, LF line ends. Reads back as the same case.
std::string GeneralCaseText(const model::TGeneralCase& generalCase);

// The fluid alone as the "fluid" object of a case file (what a fit writes).
std::string FluidText(const model::TFluid& fluid);

}  // namespace fluvane
