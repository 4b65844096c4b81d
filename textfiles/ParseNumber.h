#pragma once
// Entry texts read as numbers, by the entry fields' rules.

#include <string>

namespace fluvane {

// The number the text stands for, in extended precision, with decimalSeparator
// as the only decimal point; EConvertError if it is not a number by the
// entry-field rules.
long double ParseNumber(const std::string& text, char decimalSeparator);

}  // namespace fluvane
