/*
 * Reads and sets a case's numbers by their dotted names. A name is turned into a JSON pointer into
 * the case's JSON object. To read, the number at that pointer is returned. To set, the value is
 * written at the pointer and the whole object is read back as a case file text, so every check of
 * the case reader applies to the changed case. A name that leads to no number is refused with
 * model::TInvalidCase.
 */
#include "textfiles/CaseNumbers.h"

#include <charconv>

#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseJson.h"
#include "textfiles/GeneralCaseJsonObjects.h"

namespace fluvane {

namespace {

using casefile::TJson;

// Marked noreturn, so callers can use it in a branch and need no return after it.
[[noreturn]] void RefuseName(std::string_view name) {
    throw model::TInvalidCase(std::string(name), "is not a number of this case");
}

// "die.cavity.area_cm2[2]" as the JSON pointer /die/cavity/area_cm2/2.
TJson::json_pointer PointerOf(std::string_view name) {
    TJson::json_pointer pointer;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = name.find('.', start);
        std::string_view part = name.substr(start, dot - start);
        const std::size_t bracket = part.find('[');
        // Refuses an empty key, as in "a..b" or with a leading or trailing dot, and a key that
        // starts with '['.
        if (part.empty() || bracket == 0) RefuseName(name);
        pointer /= std::string(part.substr(0, bracket));
        if (bracket != std::string_view::npos) {
            std::size_t index = 0;
            // The text between '[' and the part's last character; for "area_cm2[2]" the bracket is
            // at 8 and the index text is "2".
            const std::string_view indexText = part.substr(bracket + 1, part.size() - bracket - 2);
            const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
            // The last character must be ']' and every index character a digit, so "x[]", "x[2"
            // and "x[2a]" are all refused.
            if (part.back() != ']' || error != std::errc() || end != indexText.data() + indexText.size()) {
                RefuseName(name);
            }
            pointer /= index;
        }
        if (dot == std::string_view::npos) return pointer;
        start = dot + 1;
    }
}

// The number at the name, or where an optional number of an object goes.
TJson& NumberSlot(TJson& json, std::string_view name) {
    const TJson::json_pointer pointer = PointerOf(name);
    if (json.contains(pointer)) {
        TJson& slot = json[pointer];
        // An object, string or array at the name is refused, so only an existing number can be
        // replaced.
        if (!slot.is_number()) RefuseName(name);
        return slot;
    }
    const TJson::json_pointer parent = pointer.parent_pointer();
    // A missing key is only allowed inside an existing object, so a new array element or a key
    // under a missing parent is refused.
    if (!json.contains(parent) || !json[parent].is_object()) RefuseName(name);
    // Indexing a missing key creates it as null, and the caller then assigns the value to it.
    return json[pointer];
}

}  // namespace

model::TGeneralCase WithCaseNumber(const model::TGeneralCase& generalCase, std::string_view name, double value) {
    TJson json = casefile::CaseObject(generalCase);
    NumberSlot(json, name) = value;
    try {
        // Reading the dumped text back applies every check of the case file reader to the new
        // value.
        return ReadGeneralCase(json.dump());
    } catch (const model::TInvalidCase& error) {
        // A key the case file does not know, put in by the name.
        if (error.Path() == name) RefuseName(name);
        // Other errors, such as a value the reader rejects, pass on unchanged.
        throw;
    }
}

double CaseNumber(const model::TGeneralCase& generalCase, std::string_view name) {
    TJson json = casefile::CaseObject(generalCase);
    const TJson::json_pointer pointer = PointerOf(name);
    // Unlike WithCaseNumber, a missing optional number is refused here rather than added.
    if (!json.contains(pointer) || !json[pointer].is_number()) RefuseName(name);
    return json[pointer].get<double>();
}

}  // namespace fluvane
