/*
 * Appends short English glosses to the fixed Japanese messages of the number, file and arithmetic
 * layer. MessageGloss drops one closing period, then tries in turn the conversion-error pattern,
 * the overflow message, the fixed table and the I/O-error pattern. A field index adds the input's
 * name to the first two.
 */
#include "run/MessageGlosses.h"

#include <array>
#include <charconv>

#include "engine/AnalysisParameters.h"
#include "engine/ParameterNames.h"

namespace fluvane {

namespace {

struct TGloss {
    std::string_view message;
    std::string_view gloss;
};

// Each entry is matched whole and exactly after the closing period is dropped; a message that only
// contains one of these gets no gloss.
constexpr std::array kFixedGlosses = {
    TGloss{"不正な浮動小数点数演算命令", "invalid floating-point operation"},
    TGloss{"0 による浮動小数点数除算", "floating-point division by zero"},
    TGloss{"ファイルが見つかりません", "file not found"},
    TGloss{"ファイル名の指定が間違っています", "invalid file name"},
    TGloss{"オープンしたファイルが多すぎます", "too many open files"},
    TGloss{"ファイルへのアクセスが拒否されました", "access denied"},
    TGloss{"ファイルの末尾以降を読み込みました", "read past the end of the file"},
    TGloss{"ディスクがいっぱいです", "disk full"},
    TGloss{"入力値が数値ではありません", "input is not a number"},
};

constexpr std::string_view kOverflow = "浮動小数点数のオーバーフロー";
constexpr std::string_view kNotANumberTail = "' は浮動小数点数ではありません";
constexpr std::string_view kInOutErrorHead = "I/O エラー (";

std::string_view WithoutClosingPeriod(std::string_view message) {
    if (!message.empty() && message.back() == '.') message.remove_suffix(1);
    return message;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// ": Slot gap H, field 7", or "" without a field.
std::string FieldPart(std::optional<int> field) {
    // A missing or out-of-range field adds nothing. Field 6 gives ": Slot gap H, field 7",
    // numbered from one for the user.
    if (!field || *field < 0 || *field >= kParameterCount) return "";
    const TParameterName& name = kParameterNames[*field];
    return std::string(": ") + name.label + " " + name.symbol + ", field " + std::to_string(*field + 1);
}

// "I/O エラー (112)" → "I/O error 112".
std::string InOutErrorGloss(std::string_view message) {
    // Only a message that starts with kInOutErrorHead and ends in ")" is tried. MessageGloss has
    // already returned on an empty one.
    if (message.substr(0, kInOutErrorHead.size()) != kInOutErrorHead || message.back() != ')') return "";
    const std::string_view code = message.substr(kInOutErrorHead.size(), message.size() - kInOutErrorHead.size() - 1);
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    // The text between the brackets must be a whole integer, so "(12x)" or "()" gets no gloss.
    if (error != std::errc() || end != code.data() + code.size()) return "";
    return "I/O error " + std::string(code);
}

}  // namespace

std::string MessageGloss(std::string_view message, std::optional<int> field) {
    message = WithoutClosingPeriod(message);
    if (message.empty()) return "";
    std::string gloss;
    // A conversion error quotes the text it could not read, so it starts with a quote and ends in
    // kNotANumberTail.
    if (message.front() == '\'' && EndsWith(message, kNotANumberTail)) {
        gloss = "not a number" + FieldPart(field);
    } else if (message == kOverflow) {
        // With a field, the overflow came from storing an entry value; without one, it gets the
        // plain arithmetic gloss.
        gloss = field ? "too large for a number" + FieldPart(field) : "floating-point overflow";
    } else {
        for (const TGloss& fixed : kFixedGlosses) {
            if (message == fixed.message) gloss = fixed.gloss;
        }
        if (gloss.empty()) gloss = InOutErrorGloss(message);
    }
    return gloss.empty() ? "" : "(" + gloss + ")";
}

std::string GlossedMessage(const std::string& message, std::optional<int> field) {
    const std::string gloss = MessageGloss(message, field);
    return gloss.empty() ? message : message + " " + gloss;
}

}  // namespace fluvane
