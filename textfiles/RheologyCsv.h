#pragma once
// Rheometer readings from a CSV file: the header "shear_rate_1_s,viscosity_Pa_s"
// and optionally ",temperature_C", then one reading a line, "." as the decimal
// point. Anything else is refused with the line and why.

#include "model/RheologyPoint.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fluvane {

class TRheologyCsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// sourceName names the file in messages: "rheo.csv line 4: …".
std::vector<model::TRheologyPoint> ReadRheologyCsv(std::string_view text, const std::string& sourceName);

}  // namespace fluvane
