#include "textfiles/NumberFormat.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "textfiles/DecimalForm.h"

namespace fluvane {

namespace {

constexpr int kLeastPrecision = 2;
constexpr int kMostPrecision = 18;
constexpr int kMostFixedDigits = 18;
constexpr int kMostExponentDigits = 4;
// Asks ToDecimalForm for every significant digit the precision allows.
constexpr int kAllDecimals = 9999;

int ClampedPrecision(int precision) { return std::clamp(precision, kLeastPrecision, kMostPrecision); }

bool IsSpecial(const TDecimalForm& form) {
    return form.exponent == TDecimalForm::kInfinityExponent ||
           form.exponent == TDecimalForm::kNaNExponent;
}

std::string SpecialText(const TDecimalForm& form) {
    if (form.exponent == TDecimalForm::kNaNExponent) return "NAN";
    return form.negative ? "-INF" : "INF";
}

// The digit at position index (0-based) of the form, "0" beyond its digits.
char DigitAt(const TDecimalForm& form, int index) {
    return index < static_cast<int>(form.digits.size()) ? form.digits[index] : '0';
}

std::string SignText(const TDecimalForm& form) { return form.negative ? "-" : ""; }

// "d[.ddd]E[-]xx": the exponent without "+", zero-padded to exponentDigits.
std::string ScientificText(const TDecimalForm& form, int exponentDigits, char decimalSeparator) {
    if (exponentDigits < 0 || exponentDigits > kMostExponentDigits) exponentDigits = 0;
    std::string text = SignText(form);
    text += form.digits.substr(0, 1);
    if (form.digits.size() > 1) {
        text += decimalSeparator;
        text += form.digits.substr(1);
    }
    text += 'E';
    int shownExponent = form.exponent - 1;
    if (shownExponent < 0) text += '-';
    std::string magnitude = std::to_string(std::abs(shownExponent));
    if (static_cast<int>(magnitude.size()) < exponentDigits) {
        text += std::string(exponentDigits - magnitude.size(), '0');
    }
    return text + magnitude;
}

// A form rounded away to nothing keeps its exponent but prints as zero; with a
// negative number of decimals that exponent can be positive.
std::string IntegerPart(const TDecimalForm& form) {
    if (form.exponent <= 0 || form.digits.empty()) return "0";
    std::string text;
    for (int i = 0; i < form.exponent; ++i) text += DigitAt(form, i);
    return text;
}

// Exactly digits characters after the separator: the zeros of a value below
// 0.1 first, then the form's digits, then zeros.
std::string FixedFraction(const TDecimalForm& form, int digits, char decimalSeparator) {
    std::string text(1, decimalSeparator);
    int leadingZeros = std::min(form.exponent < 0 ? -form.exponent : 0, digits);
    text += std::string(leadingZeros, '0');
    int next = std::max(static_cast<int>(form.exponent), 0);
    for (int i = leadingZeros; i < digits; ++i) text += DigitAt(form, next++);
    return text;
}

std::string PlainGeneralText(const TDecimalForm& form, char decimalSeparator) {
    std::string text = SignText(form);
    if (form.exponent <= 0) {
        text += '0';
        if (!form.digits.empty()) {
            text += decimalSeparator;
            text += std::string(-form.exponent, '0');
            text += form.digits;
        }
        return text;
    }
    text += IntegerPart(form);
    if (static_cast<int>(form.digits.size()) > form.exponent) {
        text += decimalSeparator;
        text += form.digits.substr(form.exponent);
    }
    return text;
}

}  // namespace

std::string FormatFixed(long double value, int precision, int digits, char decimalSeparator) {
    precision = ClampedPrecision(precision);
    digits = std::min(digits, kMostFixedDigits);
    TDecimalForm form = ToDecimalForm(value, precision, digits);
    if (IsSpecial(form)) return SpecialText(form);
    if (form.exponent > precision && !form.digits.empty()) return ScientificText(form, digits, decimalSeparator);
    std::string text = SignText(form) + IntegerPart(form);
    if (digits > 0) text += FixedFraction(form, digits, decimalSeparator);
    return text;
}

std::string FormatGeneral(long double value, int precision, int digits, char decimalSeparator) {
    precision = ClampedPrecision(precision);
    TDecimalForm form = ToDecimalForm(value, precision, kAllDecimals);
    if (IsSpecial(form)) return SpecialText(form);
    if (form.exponent > precision || form.exponent < -3) return ScientificText(form, digits, decimalSeparator);
    return PlainGeneralText(form, decimalSeparator);
}

std::string IntegerText(std::int32_t n) { return std::to_string(n); }

// Counts bytes, not characters, and never cuts a text that is already too wide:
// the result file's columns move rather than lose digits.
std::string PadLeft(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace fluvane
