#include "textfiles/NumberText.h"

namespace fluvane {

std::string IntegerText(std::int32_t n) { return std::to_string(n); }

// Counts bytes, not characters, and never cuts a text that is already too wide:
// the result file's columns move rather than lose digits.
std::string PadLeft(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace fluvane
