#pragma once
// Numbers for other programs (CSV, JSON, data files at full precision): the
// shortest text that reads back as the same double, always with "." and never
// with thousands separators, whatever the user's locale.

#include <string>

namespace fluvane {

// "0.1", "174618.03612734", "1e-05", "-0"; "inf", "-inf" and "nan" for the
// values that have no number text.
std::string ShortestRoundTrip(double value);

// The same text with decimalSeparator in place of ".": a value at full
// precision as an entry field or a data file holds it.
std::string FullPrecisionEntryText(double value, char decimalSeparator);

}  // namespace fluvane
