// Reading a case file: the JSON parsed (a syntax error and a key given twice
// named by place), then each object walked with the path of its keys, its
// choice first, then keys it does not know, then keys it lacks, then each value.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseJson.h"
#include "textfiles/GeneralCaseJsonObjects.h"
#include "textfiles/GeneralCaseKeys.h"

namespace fluvane {

namespace {

using casefile::TJson;
using casefile::TNumberKey;
using model::TInvalidCase;

// The path of the whole file, for what belongs to no key.
constexpr const char* kWholeFile = "case file";

// "die" and "width_cm" give "die.width_cm". At the top level, where the path is empty, the key
// stands alone.
std::string Joined(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// --- Parsing -------------------------------------------------------------------

// The path of every object and array being parsed, and the keys each object
// has shown so far, so that a key given twice is refused with its path.
class TDuplicateKeyGuard {
public:
    // The parser calls this for each event, and it always returns true, so nothing parsed is
    // dropped. frames_ holds one frame for each object or array still open, the innermost one
    // last.
    bool operator()(int depth, nlohmann::json::parse_event_t event, TJson& parsed) {
        using Event = nlohmann::json::parse_event_t;
        (void)depth;
        switch (event) {
            case Event::key: {
                TFrame& object = frames_.back();
                object.key = parsed.get<std::string>();
                // The key event carries the key's text in parsed. The insert fails when the
                // innermost object has already shown that key, so {"fluid":{"n":1,"n":2}} throws
                // "fluid.n: given twice" from inside the parse.
                if (!object.keys.insert(object.key).second) {
                    throw TInvalidCase(Joined(object.path, object.key), "given twice");
                }
                break;
            }
            case Event::object_start:
            case Event::array_start:
                // The child's path is worked out from the parent before the new frame is pushed.
                // An object under key "cavity" in "die" gets "die.cavity", and the third element
                // of that object's x_cm array gets "die.cavity.x_cm[2]".
                frames_.push_back({ChildPath(), event == Event::array_start, 0, {}, {}});
                break;
            case Event::object_end:
            case Event::array_end:
                // A closed object or array is itself one value of its parent, so after the pop the
                // parent array, if any, moves to its next index.
                frames_.pop_back();
                ValueDone();
                break;
            case Event::value:
                // A scalar only advances an enclosing array. Inside an object, the next key event
                // replaces the last key.
                ValueDone();
                break;
        }
        return true;
    }

private:
    struct TFrame {
        std::string path;
        bool isArray;
        std::size_t index;  // of the next element of an array
        std::string key;    // the last key of an object
        std::set<std::string> keys;
    };

    std::string ChildPath() const {
        // The outermost value has no parent, so its path is empty.
        if (frames_.empty()) return "";
        const TFrame& parent = frames_.back();
        if (parent.isArray) return parent.path + "[" + std::to_string(parent.index) + "]";
        return Joined(parent.path, parent.key);
    }

    void ValueDone() {
        if (!frames_.empty() && frames_.back().isArray) ++frames_.back().index;
    }

    std::vector<TFrame> frames_;
};

// "[json.exception.parse_error.101] parse error at line 3, column 14: syntax
// error …" becomes "line 3, column 14" and "syntax error …".
[[noreturn]] void ThrowSyntaxError(const nlohmann::json::parse_error& error) {
    static const std::regex placed(R"(at (line \d+, column \d+): (.*)$)");
    const std::string what = error.what();
    std::smatch match;
    if (std::regex_search(what, match, placed)) throw TInvalidCase(match[1].str(), match[2].str());
    // When no place is found, the library's bracketed prefix is cut at its "] " and the message is
    // given for the whole file.
    const std::size_t bracket = what.find("] ");
    throw TInvalidCase(kWholeFile, bracket == std::string::npos ? what : what.substr(bracket + 2));
}

TJson ParseCaseText(std::string_view text) {
    TDuplicateKeyGuard guard;
    try {
        // std::ref lets the parser's callback use this guard itself rather than a copy, so the
        // frames it builds persist from one event to the next.
        return TJson::parse(text.begin(), text.end(), std::ref(guard));
    } catch (const nlohmann::json::parse_error& error) {
        ThrowSyntaxError(error);
    } catch (const nlohmann::json::out_of_range& error) {
        // A number too large for a double ("number overflow parsing '1e400'").
        const std::string what = error.what();
        const std::size_t bracket = what.find("] ");
        throw TInvalidCase(kWholeFile, bracket == std::string::npos ? what : what.substr(bracket + 2));
    }
}

// --- Values --------------------------------------------------------------------

// What a refused value was, as the message quotes it: scalars as JSON text
// (long strings cut), containers by their kind.
std::string Quoted(const TJson& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    constexpr std::size_t kLongest = 60;
    // The replace handler turns bytes that are not UTF-8 into U+FFFD instead of throwing, so a
    // refused value can always be quoted.
    std::string text = value.dump(-1, ' ', false, TJson::error_handler_t::replace);
    // A string whose JSON text is 75 bytes long keeps its first 60 bytes, the opening quote
    // included, followed by an ellipsis.
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
    return text;
}

[[noreturn]] void ThrowWrongValue(const std::string& path, const std::string& expected, const TJson& value) {
    throw TInvalidCase(path, "must be " + expected + ", got " + Quoted(value));
}

double NumberAt(const std::string& path, const TJson& value) {
    if (!value.is_number()) ThrowWrongValue(path, "a number", value);
    // Integer and floating JSON numbers alike come back as double, so 2 reads as 2.0.
    return value.get<double>();
}

std::string ChoicesText(std::span<const char* const> words) {
    std::string text;
    for (std::size_t k = 0; k < words.size(); ++k) {
        // Three words give "a", "b" or "c"; two give "a" or "b"; one gives just "a".
        if (k > 0) text += k + 1 == words.size() ? " or " : ", ";
        text += std::string("\"") + words[k] + "\"";
    }
    return text;
}

// An object of the case file and the path of its keys.
class TObjectReader {
public:
    // It keeps only a reference to the JSON object, so it must not outlive the parsed document.
    TObjectReader(const TJson& object, std::string path) : object_(object), path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& key) const { return Joined(path_, key); }
    bool Has(const char* key) const { return object_.contains(key); }

    // Refuses the first key, in file order, that is not among the known ones.
    void RefuseUnknownKeys(const std::vector<std::string>& known) const {
        // items() runs in file order because TJson is an ordered_json, so the first unknown key in
        // the text is the one named.
        for (const auto& [key, value] : object_.items()) {
            if (std::find(known.begin(), known.end(), key) == known.end()) throw TInvalidCase(PathOf(key), "unknown key");
        }
    }

    // Refuses the first of the keys that the object lacks.
    void RefuseMissingKeys(const std::vector<std::string>& required) const {
        for (const std::string& key : required) {
            if (!object_.contains(key)) throw TInvalidCase(PathOf(key), "missing");
        }
    }

    const TJson& Value(const char* key) const {
        // The missing case is refused with the key's path before at() could throw the library's
        // own exception.
        if (!object_.contains(key)) throw TInvalidCase(PathOf(key), "missing");
        return object_.at(key);
    }

    double Number(const char* key) const { return NumberAt(PathOf(key), Value(key)); }

    int WholeNumber(const char* key) const {
        const double value = Number(key);
        // 2.5 is refused as not whole.
        if (value != std::floor(value)) ThrowWrongValue(PathOf(key), "a whole number", Value(key));
        constexpr int kLargest = std::numeric_limits<int>::max();
        // 3e9 is whole but above 2147483647, so it is refused. The range check comes before the
        // cast because converting an out-of-range double to int is undefined; an infinity also
        // fails here.
        if (std::fabs(value) > kLargest) {
            ThrowWrongValue(PathOf(key), "a whole number of at most " + std::to_string(kLargest), Value(key));
        }
        return static_cast<int>(value);
    }

    std::string String(const char* key) const {
        const TJson& value = Value(key);
        if (!value.is_string()) ThrowWrongValue(PathOf(key), "a string", value);
        return value.get<std::string>();
    }

    // The index of the word among the choices.
    template <std::size_t kCount>
    int Choice(const char* key, const std::array<const char*, kCount>& words) const {
        const TJson& value = Value(key);
        for (std::size_t k = 0; k < kCount; ++k) {
            // A value that is not a string matches no word and is refused like an unknown word.
            if (value.is_string() && value.get<std::string>() == words[k]) return static_cast<int>(k);
        }
        // The feed words give 'must be "end" or "centre", got 3'. "one of " is added only when
        // there are more than two words.
        ThrowWrongValue(PathOf(key), (kCount > 2 ? "one of " : "") + ChoicesText(words), value);
    }

    TObjectReader Object(const char* key) const { return ObjectAt(PathOf(key), Value(key)); }

    // Static, for a value that did not come through Object, such as temperature_C after it has
    // been checked to be an object.
    static TObjectReader ObjectAt(const std::string& path, const TJson& value) {
        if (!value.is_object()) ThrowWrongValue(path, "an object", value);
        return TObjectReader(value, path);
    }

    std::vector<double> Numbers(const char* key) const {
        const TJson& value = Value(key);
        if (!value.is_array()) ThrowWrongValue(PathOf(key), "an array of numbers", value);
        std::vector<double> numbers;
        for (std::size_t k = 0; k < value.size(); ++k) {
            // Each element is checked with its own path, "x_cm[0]", "x_cm[1]" and so on, so a bad
            // entry is named by its index.
            numbers.push_back(NumberAt(PathOf(key) + "[" + std::to_string(k) + "]", value[k]));
        }
        return numbers;
    }

    // A table's values beside its x_cm: one for each position.
    std::vector<double> NumbersBeside(const char* key, const std::vector<double>& x) const {
        std::vector<double> numbers = Numbers(key);
        // An x_cm of 4 positions beside an area_cm2 of 3 values gives "must hold one value for
        // each of the 4 x_cm positions, got 3".
        if (numbers.size() != x.size()) {
            throw TInvalidCase(PathOf(key), "must hold one value for each of the " + std::to_string(x.size()) + " " +
                                                casefile::kTableXKey + " positions, got " +
                                                std::to_string(numbers.size()));
        }
        return numbers;
    }

    template <typename TRecord, std::size_t kCount>
    void ReadNumbers(const std::array<TNumberKey<TRecord>, kCount>& keys, TRecord& record) const {
        // A missing key is refused by Value at the first one the record lacks, in group order.
        for (const TNumberKey<TRecord>& key : keys) record.*key.field = Number(key.name);
    }

private:
    const TJson& object_;
    std::string path_;
};

template <typename TRecord>
std::vector<std::string> Names(std::span<const TNumberKey<TRecord>> keys) {
    std::vector<std::string> names;
    for (const TNumberKey<TRecord>& key : keys) names.emplace_back(key.name);
    return names;
}

// names is taken by value, so the caller's list is left unchanged.
std::vector<std::string> Plus(std::vector<std::string> names, const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Checks the object's keys: none unknown, none of the required ones missing.
void CheckKeys(const TObjectReader& object, const std::vector<std::string>& required,
               const std::vector<std::string>& optional = {}) {
    // Unknown keys are refused before missing ones, so a misspelt key is named as unknown rather
    // than reported through its correct spelling being missing.
    object.RefuseUnknownKeys(Plus(required, optional));
    object.RefuseMissingKeys(required);
}

// --- The case's objects --------------------------------------------------------

model::TCavityProfile ReadCavity(const TObjectReader& object) {
    using casefile::kProfileKey;
    model::TCavityProfile cavity;
    // The kind is read before the keys are checked because it decides which keys the object may
    // hold. A missing or unknown profile is refused by Choice.
    cavity.kind = static_cast<model::TCavityProfile::TKind>(object.Choice(kProfileKey, casefile::kCavityProfileWords));
    if (cavity.kind == model::TCavityProfile::TKind::taper) {
        CheckKeys(object, Plus({kProfileKey}, Names<model::TCavityProfile>(casefile::kTaperKeys)));
        object.ReadNumbers(casefile::kTaperKeys, cavity);
        return cavity;
    }
    // The table kind requires all three arrays, and both value arrays must match x_cm in length.
    CheckKeys(object, {kProfileKey, casefile::kTableXKey, "area_cm2", "perimeter_cm"});
    cavity.x = object.Numbers(casefile::kTableXKey);
    cavity.area = object.NumbersBeside("area_cm2", cavity.x);
    cavity.perimeter = object.NumbersBeside("perimeter_cm", cavity.x);
    return cavity;
}

// otherKeys names the keys the table shares its object with: the profile key for land and gap,
// none for a die-temperature table.
model::TTable ReadTable(const TObjectReader& object, const char* valueKey, std::vector<std::string> otherKeys) {
    CheckKeys(object, Plus(std::move(otherKeys), {casefile::kTableXKey, valueKey}));
    model::TTable table;
    table.x = object.Numbers(casefile::kTableXKey);
    table.value = object.NumbersBeside(valueKey, table.x);
    return table;
}

model::TLandProfile ReadLand(const TObjectReader& object) {
    using casefile::kProfileKey;
    model::TLandProfile land;
    land.kind = static_cast<model::TLandProfile::TKind>(object.Choice(kProfileKey, casefile::kLandProfileWords));
    if (land.kind == model::TLandProfile::TKind::linear) {
        CheckKeys(object, Plus({kProfileKey}, Names<model::TLandProfile>(casefile::kLinearLandKeys)));
        object.ReadNumbers(casefile::kLinearLandKeys, land);
        return land;
    }
    land.length = ReadTable(object, "length_cm", {kProfileKey});
    return land;
}

model::TGapProfile ReadGap(const TObjectReader& object) {
    using casefile::kProfileKey;
    model::TGapProfile gap;
    gap.kind = static_cast<model::TGapProfile::TKind>(object.Choice(kProfileKey, casefile::kGapProfileWords));
    if (gap.kind == model::TGapProfile::TKind::constant) {
        CheckKeys(object, {kProfileKey, "cm"});
        gap.gap = object.Number("cm");
        return gap;
    }
    gap.table = ReadTable(object, "cm", {kProfileKey});
    return gap;
}

model::TDie ReadDie(const TObjectReader& object) {
    // Every die key is required, and each is then read in the order a case file lists them.
    CheckKeys(object, {"feed", "width_cm", "cavity", "land", "gap", "friction_shape_factor", "inertia_shape_factor"});
    model::TDie die;
    die.feed = static_cast<model::TFeed>(object.Choice("feed", casefile::kFeedWords));
    die.width = object.Number("width_cm");
    die.cavity = ReadCavity(object.Object("cavity"));
    die.land = ReadLand(object.Object("land"));
    die.gap = ReadGap(object.Object("gap"));
    die.frictionShapeFactor = object.Number("friction_shape_factor");
    die.inertiaShapeFactor = object.Number("inertia_shape_factor");
    return die;
}

model::TTemperatureLaw ReadTemperatureLaw(const TObjectReader& object) {
    model::TTemperatureLaw law;
    law.law = static_cast<model::TTemperatureLaw::TLaw>(object.Choice("law", casefile::kTemperatureLawWords));
    // The keys allowed depend on the chosen law, so the check comes after the choice.
    const auto keys = casefile::TemperatureLawKeys(law.law);
    CheckKeys(object, Plus({"law"}, Names(keys)));
    for (const auto& key : keys) law.*key.field = object.Number(key.name);
    return law;
}

model::TFluid ReadFluid(const TObjectReader& object) {
    model::TFluid fluid;
    fluid.model = static_cast<model::TFluidModel>(object.Choice("model", casefile::kFluidModelWords));
    const auto keys = casefile::FluidParameterKeys(fluid.model);
    // Required keys are model, the model's parameters and density_g_cm3; temperature is the only
    // optional one.
    CheckKeys(object, Plus(Plus({"model"}, Names(keys)), {casefile::kDensityKey}), {casefile::kTemperatureLawKey});
    for (const auto& key : keys) fluid.*key.field = object.Number(key.name);
    fluid.density = object.Number(casefile::kDensityKey);
    // Without a temperature key, fluid.temperature keeps the value TFluid starts with.
    if (object.Has(casefile::kTemperatureLawKey)) {
        fluid.temperature = ReadTemperatureLaw(object.Object(casefile::kTemperatureLawKey));
    }
    return fluid;
}

void ReadDieTemperature(const TObjectReader& process, model::TProcess& record) {
    const char* key = "temperature_C";
    // temperature_C holds either one number for the whole die or a table object with x_cm and C.
    const TJson& value = process.Value(key);
    if (value.is_number()) {
        record.temperature = value.get<double>();
        return;
    }
    if (!value.is_object()) ThrowWrongValue(process.PathOf(key), "a number or an object with x_cm and C", value);
    // A table is stored in temperatureTable, and record.temperature is left as it was.
    record.temperatureTable = ReadTable(TObjectReader::ObjectAt(process.PathOf(key), value), "C", {});
}

model::TProcess ReadProcess(const TObjectReader& object) {
    const char* deadZoneKey = "dead_zone_wall_stress_Pa";
    CheckKeys(object, {"flow_cm3_s", "temperature_C"}, {deadZoneKey});
    model::TProcess process;
    process.flow = object.Number("flow_cm3_s");
    ReadDieTemperature(object, process);
    // When the dead-zone key is absent, deadZoneWallStress keeps the value TProcess starts with.
    if (object.Has(deadZoneKey)) process.deadZoneWallStress = object.Number(deadZoneKey);
    return process;
}

model::TNumerics ReadNumerics(const TObjectReader& object) {
    // Both keys are optional. An absent one keeps the value TNumerics starts with, so an empty
    // numerics object is accepted.
    CheckKeys(object, {}, {"stations", "relative_tolerance"});
    model::TNumerics numerics;
    if (object.Has("stations")) numerics.stations = object.WholeNumber("stations");
    if (object.Has("relative_tolerance")) numerics.relativeTolerance = object.Number("relative_tolerance");
    return numerics;
}

// The version first: a file of another version is refused for that, not for
// the keys this program does not know.
void CheckVersion(const TObjectReader& file) {
    const char* key = "fluvane_case";
    const TJson& value = file.Value(key);
    // The comparison is made on the double, so 1.0 is accepted, while "1" as a string and 2 are
    // refused.
    if (!value.is_number() || value.get<double>() != casefile::kCaseFileVersion) {
        ThrowWrongValue(key, "1 (the case-file version this program reads)", value);
    }
}

}  // namespace

model::TGeneralCase ReadGeneralCase(std::string_view text) {
    const TJson json = ParseCaseText(text);
    // A top-level array, string or number is refused before any key is looked at.
    if (!json.is_object()) ThrowWrongValue(kWholeFile, "a JSON object", json);
    const TObjectReader top(json, "");
    CheckVersion(top);
    // name and numerics are optional; fluvane_case has already been checked but must still be
    // listed so it is not taken as unknown.
    CheckKeys(top, {"fluvane_case", "die", "fluid", "process"}, {"name", "numerics"});
    model::TGeneralCase generalCase;
    if (top.Has("name")) generalCase.name = top.String("name");
    generalCase.die = ReadDie(top.Object("die"));
    generalCase.fluid = ReadFluid(top.Object("fluid"));
    generalCase.process = ReadProcess(top.Object("process"));
    if (top.Has("numerics")) generalCase.numerics = ReadNumerics(top.Object("numerics"));
    return generalCase;
}

}  // namespace fluvane
