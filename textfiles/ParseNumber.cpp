#include "textfiles/ParseNumber.h"

#include <cmath>
#include <string>

#include "engine/Errors.h"
#include "textfiles/PowerOfTen.h"

namespace fluvane {

namespace {

// Reading of the exponent stops once it reaches this; a digit left behind then
// makes the text invalid, and the scaling stays far inside the extended range.
constexpr int kExponentReadLimit = 500;

struct TNumberReader {
    const std::string& text;
    std::size_t position = 0;

    bool AtEnd() const { return position >= text.size(); }
    char Current() const { return text[position]; }
    bool AtDigit() const { return !AtEnd() && Current() >= '0' && Current() <= '9'; }
    int TakeDigit() { return text[position++] - '0'; }

    bool Take(char c) {
        if (AtEnd() || Current() != c) return false;
        ++position;
        return true;
    }
    // Only code 32 is a blank; a tab is not.
    void SkipBlanks() {
        while (Take(' ')) {
        }
    }
    // "-" gives true; "+" or nothing gives false.
    bool TakeSign() {
        if (Take('-')) return true;
        Take('+');
        return false;
    }
};

struct TMantissa {
    bool present = false;
    long double digits = 0;            // every digit, as one integer
    long long fractionDigitCount = 0;  // digits after the separator
};

TMantissa ReadMantissa(TNumberReader& reader, char decimalSeparator) {
    TMantissa mantissa;
    while (reader.AtDigit()) {
        mantissa.digits = mantissa.digits * 10 + reader.TakeDigit();
        mantissa.present = true;
    }
    if (reader.Take(decimalSeparator)) {
        mantissa.present = true;
        while (reader.AtDigit()) {
            mantissa.digits = mantissa.digits * 10 + reader.TakeDigit();
            ++mantissa.fractionDigitCount;
        }
    }
    return mantissa;
}

int ReadExponent(TNumberReader& reader) {
    if (!reader.Take('E') && !reader.Take('e')) return 0;
    bool negative = reader.TakeSign();
    int exponent = 0;
    while (reader.AtDigit() && exponent < kExponentReadLimit) {
        exponent = exponent * 10 + reader.TakeDigit();
    }
    return negative ? -exponent : exponent;
}

// Overflow is judged from the values themselves, never from the floating-point
// status flags: those belong to the engine's fault checks, and a parse must give
// the same answer whatever they hold.
bool IsUsable(long double value) { return !std::isinf(value) && !std::isnan(value); }

// The largest power of ten below the extended maximum.
constexpr long long kLargestWholePower = 4932;

// digits / 10^count. A divisor beyond the extended range is taken in parts, so
// a value below the range becomes the subnormal or zero it is, instead of a
// quotient by infinity; the digits themselves are finite here.
long double DivideByPowerOfTen(long double digits, long long count) {
    long double value = digits;
    while (count > kLargestWholePower && value != 0) {
        value /= PowerOfTen(kLargestWholePower);
        count -= kLargestWholePower;
    }
    return value == 0 ? value : value / PowerOfTen(count);
}

}  // namespace

long double ParseNumber(const std::string& text, char decimalSeparator) {
    TNumberReader reader{text};
    reader.SkipBlanks();
    bool negative = reader.TakeSign();
    TMantissa mantissa = ReadMantissa(reader, decimalSeparator);
    if (!mantissa.present) throw EConvertError(text);
    long long scale = ReadExponent(reader) - mantissa.fractionDigitCount;
    reader.SkipBlanks();
    if (!reader.AtEnd()) throw EConvertError(text);

    if (!IsUsable(mantissa.digits)) throw EConvertError(text);
    long double value;
    if (scale >= 0) {
        long double power = PowerOfTen(scale);
        if (!IsUsable(power)) throw EConvertError(text);
        value = mantissa.digits * power;
    } else {
        value = DivideByPowerOfTen(mantissa.digits, -scale);
    }
    if (!IsUsable(value)) throw EConvertError(text);
    return negative ? -value : value;
}

}  // namespace fluvane
