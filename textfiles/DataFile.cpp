#include "textfiles/DataFile.h"

namespace fluvane {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = 26;
constexpr char kBlank = ' ';  // the only blank; a tab is part of the value

// One line from position on, past its line feed. A carriage return is never part
// of the text (before the line feed it belongs to the line end, elsewhere it is
// dropped); a Ctrl-Z ends the text, and the rest up to the line end is skipped.
std::string TakeLine(std::string_view bytes, std::size_t& position) {
    std::string text;
    bool textEnded = false;
    while (position < bytes.size() && bytes[position] != kLineFeed) {
        char byte = bytes[position++];
        if (byte == kCtrlZ) textEnded = true;
        if (!textEnded && byte != kCarriageReturn) text += byte;
    }
    if (position < bytes.size()) ++position;
    return text;
}

std::string ValueAfterEquals(std::string_view line, std::size_t equals) {
    std::string_view value = line.substr(equals + 1);
    std::size_t first = value.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return "";
    value = value.substr(first);
    return std::string(value.substr(0, value.find(kBlank)));
}

}  // namespace

TDataLines SplitDataLines(std::string_view bytes) {
    TDataLines lines;
    std::size_t position = 0;
    for (std::string& line : lines) {
        if (position >= bytes.size()) break;
        line = TakeLine(bytes, position);
    }
    return lines;
}

// Every line is checked before any value is handed out, so a bad line anywhere
// changes nothing.
std::optional<TDataValues> ExtractDataValues(const TDataLines& lines) {
    TDataValues values;
    for (int k = 0; k < kParameterCount; ++k) {
        std::size_t equals = lines[k].find('=');
        if (equals == std::string::npos) return std::nullopt;
        values[k] = ValueAfterEquals(lines[k], equals);
    }
    return values;
}

std::string NotCorrectDataFileMessage(const std::string& path) {
    return "\"" + path + "\" is not a correct data file!";
}

}  // namespace fluvane
