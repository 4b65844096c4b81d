// The data file rules over arbitrary bytes: SplitDataLines, then
// ExtractDataValues.
//
// Properties: no line keeps a line feed, carriage return or Ctrl-Z; putting a
// carriage return before every line feed changes nothing; values exist exactly
// when every line has an "=", and each value is blank-free text found after the
// first "=" of its line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "textfiles/DataFile.h"
#include "fuzz/FuzzCheck.h"

namespace {

using fluvane::kParameterCount;
using fluvane::TDataLines;

std::string WithCarriageReturns(std::string_view bytes) {
    std::string text;
    for (char c : bytes) {
        if (c == '\n') text += '\r';
        text += c;
    }
    return text;
}

void CheckLines(const TDataLines& lines, std::size_t inputSize) {
    std::size_t total = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of(std::string("\n\r\x1A", 3)) == std::string::npos);
        total += line.size();
    }
    FUZZ_CHECK(total <= inputSize);
}

void CheckValues(const TDataLines& lines) {
    auto values = fluvane::ExtractDataValues(lines);
    bool everyLineHasEquals = true;
    for (const std::string& line : lines) everyLineHasEquals &= line.find('=') != std::string::npos;
    FUZZ_CHECK(values.has_value() == everyLineHasEquals);
    if (!values) return;
    for (int k = 0; k < kParameterCount; ++k) {
        const std::string& value = (*values)[k];
        std::string afterEquals = lines[k].substr(lines[k].find('=') + 1);
        FUZZ_CHECK(value.find(' ') == std::string::npos);
        std::size_t start = afterEquals.find_first_not_of(' ');
        if (start == std::string::npos) {
            FUZZ_CHECK(value.empty());
        } else {
            FUZZ_CHECK(afterEquals.compare(start, value.size(), value) == 0);
            std::size_t end = start + value.size();
            FUZZ_CHECK(end == afterEquals.size() || afterEquals[end] == ' ');
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TDataLines lines = fluvane::SplitDataLines(bytes);
    CheckLines(lines, size);
    FUZZ_CHECK(fluvane::SplitDataLines(WithCarriageReturns(bytes)) == lines);
    CheckValues(lines);
    return 0;
}
