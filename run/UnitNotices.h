#pragma once
// Units written after the values of a data file. The reader takes the value up
// to its first blank and the program reads it in the input's own unit (cm,
// cm², Pa·s, 1/s, g/cm³, cm³/s), so "H = 0.254 mm" is 0.254 cm. The file and
// the run stay as they are; a notice tells the user when the word after a
// value names another unit, or a unit of another quantity.

#include <array>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "textfiles/DataFile.h"

namespace fluvane {

// One line per data line whose value is a number followed by a known unit that
// is not its input's, in line order, for example
//   Notice: line 7, Slot gap H: "0.254 mm" is read as 0.254 cm; 0.254 mm would be 0.0254 cm.
//   Notice: line 7, Slot gap H: "0.254 kPa" is read as 0.254 cm; kPa is not a unit of length.
// Only the lines marked in used are looked at (the window leaves the greyed
// fields as they are). Numbers use decimalSeparator, as the values do.
std::vector<std::string> UnitNotices(const TDataLines& lines, char decimalSeparator,
                                     const std::array<bool, kParameterCount>& used);
std::vector<std::string> UnitNotices(const TDataLines& lines, char decimalSeparator);

}  // namespace fluvane
