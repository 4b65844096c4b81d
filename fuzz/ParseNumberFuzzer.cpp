// ParseNumber over arbitrary texts. The first byte chooses the decimal
// separator ("," for a comma, anything else for the point); the rest is the text.
//
// Properties: a text is either a finite number or EConvertError quoting the
// whole text; only the characters of the number form appear in an accepted
// text; blanks around an accepted text and a leading "-" behave as they should.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Errors.h"
#include "fuzz/FuzzCheck.h"
#include "textfiles/ParseNumber.h"

namespace {

using fluvane::EConvertError;
using fluvane::ParseNumber;

std::optional<long double> TryParse(const std::string& text, char separator) {
    try {
        return ParseNumber(text, separator);
    } catch (const EConvertError& error) {
        // what() ends at a NUL byte, so only a NUL-free text can be compared whole.
        if (text.find('\0') == std::string::npos) {
            FUZZ_CHECK(error.what() == "'" + text + "' は浮動小数点数ではありません");
        }
        return std::nullopt;
    }
}

bool IsNumberCharacter(char c, char separator) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == 'e' || c == 'E' ||
           c == separator;
}

bool StartsTheMantissa(const std::string& text, char separator) {
    return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == separator);
}

bool SameValue(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = data[0] == ',' ? ',' : '.';
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::optional<long double> value = TryParse(text, separator);
    if (!value) return 0;
    FUZZ_CHECK(!std::isnan(*value) && !std::isinf(*value));
    for (char c : text) FUZZ_CHECK(IsNumberCharacter(c, separator));

    std::optional<long double> padded = TryParse("  " + text + " ", separator);
    FUZZ_CHECK(padded && SameValue(*padded, *value));
    if (StartsTheMantissa(text, separator)) {
        std::optional<long double> negated = TryParse("-" + text, separator);
        FUZZ_CHECK(negated && SameValue(*negated, -*value));
    }
    return 0;
}
