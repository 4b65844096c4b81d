#pragma once
// The numbers of a result file read back: exactly the texts the writer makes
// ("-12.345", "98765", "1.2346E06", "1E0008", "-2.5E-07", "INF", "-INF",
// "NAN"), with "." or "," as the decimal separator. The writer uses the one
// separator of its user's locale for the whole file, so the first number that
// has a separator fixes it for the rest.

#include <optional>
#include <string_view>

namespace fluvane {

class TResultFileNumbers {
public:
    // The double nearest to the text, ±infinity or ±0 beyond the double range;
    // nothing when the text is not of the writer's form or uses the other
    // separator than the numbers read before it.
    std::optional<double> Read(std::string_view text);

private:
    char separator_ = 0;  // none seen yet
};

}  // namespace fluvane
