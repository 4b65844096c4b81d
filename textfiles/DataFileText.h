#pragma once
// A data file made from the entry fields' texts: fourteen lines "label = text"
// with ASCII labels, the texts exactly as given, CRLF after every line. Read
// Data File and fluvane-cli read it back to the same texts as long as a text
// holds no blank, line end or Ctrl-Z (the reader's line and value rules).

#include <string>

#include "textfiles/DataFile.h"

namespace fluvane {

// The ASCII label of the input at index k (entry-field order), padded so that
// "=" stands at the same column as in the result file's input section.
std::string DataFileLabel(int k);

// The file's bytes; each text is written byte for byte.
std::string DataFileText(const TDataValues& texts);

}  // namespace fluvane
