// FormatFixed and FormatGeneral of any double, read back with ParseNumber.
// Input: 8 bytes of the double (any bit pattern, so infinities, NaNs and
// subnormals come up), then optional bytes for precision, digits and the
// separator ("," for a comma).
//
// Properties:
// - every text of a finite value reads back, within half a unit of its last
//   written digit (plus the 18th-digit slack of extended precision);
// - 18 significant digits in the general form give back the very same double;
// - a text that reads as zero has no minus sign; the fixed form has exactly
//   `digits` decimals; the general form has no "+" and no trailing fraction zero;
// - infinities and NaN give "INF", "-INF" and "NAN".

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Errors.h"
#include "fuzz/FuzzCheck.h"
#include "textfiles/NumberFormat.h"
#include "textfiles/ParseNumber.h"

namespace {

using fluvane::FormatFixed;
using fluvane::FormatGeneral;
using fluvane::ParseNumber;

// One unit of the 18th significant digit, relative to the value, with room for
// the extended-precision roundings on the way there and back.
constexpr long double kCandidateSlack = 3e-17L;

long double ReadBack(const std::string& text, char separator) {
    try {
        return ParseNumber(text, separator);
    } catch (const fluvane::EConvertError&) {
        std::fprintf(stderr, "written text does not read back: \"%s\"\n", text.c_str());
        std::abort();
    }
}

void CheckWithinHalfUnit(const std::string& text, double value, long double unit, char separator) {
    long double back = ReadBack(text, separator);
    long double magnitude = std::fabs(static_cast<long double>(value));
    long double tolerance = (0.5L * unit + kCandidateSlack * magnitude) * (1 + 1e-9L);
    if (std::fabs(back - value) > tolerance) {
        std::fprintf(stderr, "\"%s\" is too far from %.17g\n", text.c_str(), value);
        std::abort();
    }
    if (back == 0) FUZZ_CHECK(text.find('-') == std::string::npos);
}

bool IsScientific(const std::string& text) { return text.find('E') != std::string::npos; }

void CheckFixed(double value, int precision, int digits, char separator) {
    std::string text = FormatFixed(value, precision, digits, separator);
    int kept = std::clamp(precision, 2, 18);
    int decimals = std::min(digits, 18);
    long double precisionUnit = std::fabs(static_cast<long double>(value)) * std::pow(10.0L, 1 - kept);
    // Rounding stops at whichever of the two limits comes first, even when the
    // text then falls back to the scientific form.
    CheckWithinHalfUnit(text, value, std::max(std::pow(10.0L, -decimals), precisionUnit), separator);
    if (IsScientific(text)) return;
    std::size_t separatorAt = text.find(separator);
    if (decimals > 0) {
        FUZZ_CHECK(separatorAt != std::string::npos && text.size() - separatorAt - 1 == std::size_t(decimals));
    } else {
        FUZZ_CHECK(separatorAt == std::string::npos);
    }
}

void CheckGeneral(double value, int precision, int digits, char separator) {
    std::string text = FormatGeneral(value, precision, digits, separator);
    int kept = std::clamp(precision, 2, 18);
    CheckWithinHalfUnit(text, value, std::fabs(static_cast<long double>(value)) * std::pow(10.0L, 1 - kept), separator);
    FUZZ_CHECK(text.find('+') == std::string::npos);
    std::string mantissa = text.substr(0, text.find('E'));
    if (mantissa.find(separator) != std::string::npos) FUZZ_CHECK(mantissa.back() != '0');
}

void CheckSpecial(double value, int precision, int digits, char separator) {
    const char* expected = std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    FUZZ_CHECK(FormatFixed(value, precision, digits, separator) == expected);
    FUZZ_CHECK(FormatGeneral(value, precision, digits, separator) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    // Precision and digits reach a little past their ranges on both sides.
    int precision = size > 8 ? data[8] % 24 - 2 : 8;
    int digits = size > 9 ? data[9] % 26 - 3 : 4;
    const char separator = size > 10 && data[10] == ',' ? ',' : '.';

    if (!std::isfinite(value)) {
        CheckSpecial(value, precision, digits, separator);
        return 0;
    }
    CheckFixed(value, precision, digits, separator);
    CheckGeneral(value, precision, digits, separator);
    FUZZ_CHECK(static_cast<double>(ReadBack(FormatGeneral(value, 18, digits, separator), separator)) == value);
    return 0;
}
