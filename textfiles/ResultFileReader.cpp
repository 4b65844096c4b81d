#include "textfiles/ResultFileReader.h"

#include <cctype>
#include <cfenv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/DieProfile.h"
#include "engine/ParameterNames.h"
#include "engine/PressureUnits.h"
#include "textfiles/ResultFileLines.h"
#include "textfiles/ResultFileNumber.h"

namespace fluvane {

namespace {

constexpr int kLastInputLine = 16;
constexpr int kFirstStationLine = 21;
constexpr int kNoteLineNumber = 71;
constexpr int kEntrancePressureLineNumber = 73;
constexpr int kUniformityLineNumber = 74;
constexpr int kGiveUpLineNumber = 75;
constexpr int kFirstLineTooMany = 76;
// The entrance pressure line repeats row 1's pressure, rounded to 3 decimals
// of MPa (or 7 significant digits), while the row has 5 significant digits.
constexpr long double kMegapascalLineSlack = 0.0005L;
constexpr long double kRowPressureSlack = 6e-5L;

struct TLine {
    std::string_view text;  // without its line end
    bool ended = false;     // a line feed followed it
};

// Lines end at LF; the CR the writer puts before it is dropped, and a file whose
// line ends were converted to LF alone reads as well. Stops after maxLines.
std::vector<TLine> SplitLines(std::string_view bytes, int maxLines) {
    std::vector<TLine> lines;
    while (!bytes.empty() && static_cast<int>(lines.size()) < maxLines) {
        const std::size_t lineFeed = bytes.find('\n');
        if (lineFeed == std::string_view::npos) {
            lines.push_back({bytes, false});
            break;
        }
        std::string_view text = bytes.substr(0, lineFeed);
        if (text.ends_with('\r')) text.remove_suffix(1);
        lines.push_back({text, true});
        bytes.remove_prefix(lineFeed + 1);
    }
    return lines;
}

// The words of a station row: the writer pads each field on the left and adds
// two blanks, and a field longer than its width pushes the rest of the row to
// the right, so fields are told apart by the runs of blanks between them.
// Stops after maxFields + 1 so that a row of many fields is not split whole.
std::vector<std::string_view> SplitFields(std::string_view row, std::size_t maxFields) {
    std::vector<std::string_view> fields;
    std::size_t start = row.find_first_not_of(' ');
    while (start != std::string_view::npos && fields.size() <= maxFields) {
        const std::size_t end = row.find(' ', start);
        fields.push_back(row.substr(start, end - start));
        start = end == std::string_view::npos ? end : row.find_first_not_of(' ', end);
    }
    return fields;
}

std::string LowerFirst(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// What line n of a result file should hold, for the message about a line that does not.
std::string WhatLineShouldHold(int n) {
    if (n == 1 || n == 17 || n == 72) return "be empty";
    if (n == 2) return "read \"[INPUT DATA]\"";
    if (n <= kLastInputLine) {
        const TParameterName& name = kParameterNames[n - 3];
        return "hold the " + LowerFirst(name.label) + " " + name.shortName;
    }
    if (n == 18) return "read \"[RESULT]\"";
    if (n == 19) return "hold the column headings";
    if (n == 20) return "hold the units of the columns";
    if (n < kNoteLineNumber) return "hold the row of station " + std::to_string(n - kFirstStationLine + 1);
    if (n == kNoteLineNumber) return "hold the note on the column names";
    if (n == kEntrancePressureLineNumber) return "hold the entrance pressure of row 1 in MPa";
    if (n == kUniformityLineNumber) return "hold the uniformity";
    if (n == kGiveUpLineNumber) return std::string("say \"") + kNotConvergedMessage + "\" or not be there";
    return "not be there";
}

std::string ResultFileFormatMessage(const std::string& fileName, const std::string& reason) {
    return "\"" + fileName + "\" is not a result file: " + reason;
}

// Reading a number sets inexact, underflow or overflow flags, and rebuilding the
// geometry from a file's inputs may divide by zero; the flags belong to the
// engine's fault checks, so the reader leaves them as it found them.
class TFloatingPointFlagsKept {
public:
    TFloatingPointFlagsKept() { std::fegetexceptflag(&saved_, FE_ALL_EXCEPT); }
    ~TFloatingPointFlagsKept() { std::fesetexceptflag(&saved_, FE_ALL_EXCEPT); }
    TFloatingPointFlagsKept(const TFloatingPointFlagsKept&) = delete;
    TFloatingPointFlagsKept& operator=(const TFloatingPointFlagsKept&) = delete;

private:
    std::fexcept_t saved_;
};

class TResultFileParser {
public:
    TResultFileParser(std::string_view bytes, const std::string& fileName)
        : lines_(SplitLines(bytes, kFirstLineTooMany)), fileName_(fileName) {}

    TResultRecord Parse() {
        TResultRecord record;
        ReadInputSection(record);
        ReadStationRows(record);
        ReadSummary(record);
        record.gaveUp = ReadGiveUpLine();
        if (LineExists(kFirstLineTooMany)) Reject(kFirstLineTooMany);
        AddGeometry(record);
        return record;
    }

private:
    void ReadInputSection(TResultRecord& record) {
        ExpectLine(1, "");
        ExpectLine(2, "[INPUT DATA]");
        for (int k = 0; k < kParameterCount; ++k) record.inputs[k] = ValueAfterLabel(3 + k, ParameterLineLabel(k));
    }

    void ReadStationRows(TResultRecord& record) {
        // A run that ended in an error writes the input section alone.
        if (!LineExists(17)) throw EResultFileOfFailedRun(fileName_, record.inputs);
        ExpectLine(17, "");
        ExpectLine(18, "[RESULT]");
        ExpectLine(19, kColumnNamesLine);
        ExpectLine(20, kColumnUnitsLine);
        for (int i = 1; i <= kSegmentCount; ++i) record.stations[i - 1] = StationRow(i);
    }

    // The entrance pressure is row 1's P, with 5 significant digits; the
    // MPa line has only 3 decimals and serves as a check that the two agree.
    void ReadSummary(TResultRecord& record) {
        ExpectLine(kNoteLineNumber, kColumnNoteLine);
        ExpectLine(72, "");
        const double megapascals = ValueAfterLabel(kEntrancePressureLineNumber, kEntrancePressureLineLabel);
        record.entrancePressure = record.stations[0].P;
        if (!PressuresAgree(record.entrancePressure, megapascals)) Reject(kEntrancePressureLineNumber);
        record.uniformity = ValueAfterLabel(kUniformityLineNumber, kUniformityLineLabel);
    }

    bool ReadGiveUpLine() {
        if (!LineExists(kGiveUpLineNumber)) return false;
        ExpectLine(kGiveUpLineNumber, std::string("   ") + kNotConvergedMessage);
        return true;
    }

    static bool PressuresAgree(double pascals, double megapascals) {
        if (!std::isfinite(pascals) || !std::isfinite(megapascals)) return true;
        const long double fromRow = pascals / kPascalsPerMegapascal;
        const long double largest = std::fmax(std::fabs(fromRow), std::fabs(static_cast<long double>(megapascals)));
        return std::fabs(fromRow - megapascals) <= kMegapascalLineSlack + kRowPressureSlack * largest;
    }

    TStationRow StationRow(int station) {
        const int n = kFirstStationLine + station - 1;
        constexpr std::size_t kFieldCount = 12;
        const std::vector<std::string_view> fields = SplitFields(Line(n), kFieldCount);
        if (fields.size() != kFieldCount || fields[0] != std::to_string(station)) Reject(n);
        double values[kFieldCount - 1];
        for (std::size_t j = 1; j < kFieldCount; ++j) values[j - 1] = Number(n, fields[j]);
        TStationRow row;
        row.P = values[0];
        row.Q = values[1];
        row.DelQ = values[2];
        row.QDiff = values[3];
        row.SRc = values[4];
        row.SRs = values[5];
        row.VISc = values[6];
        row.VISs = values[7];
        row.A = values[8];
        row.Dh = values[9];
        row.H = values[10];
        return row;
    }

    // The file holds the inputs, not the positions and land lengths; they follow
    // from its W, Lin and Lend by the die profile's own rules.
    static void AddGeometry(TResultRecord& record) {
        TAnalysisParameters parameters;
        for (int k = 0; k < kParameterCount; ++k) parameters.*kParameterFields[k] = record.inputs[k];
        for (int i = 1; i <= kSegmentCount; ++i) {
            TStationRow& row = record.stations[i - 1];
            row.x = StationPosition(parameters, i);
            row.Ls = SlotLengthAt(parameters, row.x);
        }
    }

    bool LineExists(int n) const { return n <= static_cast<int>(lines_.size()); }

    // The text of line n, which must be there.
    std::string_view Line(int n) const {
        if (!LineExists(n)) RejectMissing(n);
        return lines_[n - 1].text;
    }

    // Called once the text of line n has been found right: a file cut inside
    // its last line is refused even when what is left of the line still reads.
    void CheckEnded(int n) const {
        if (!lines_[n - 1].ended) Fail("line " + std::to_string(n) + " should end with a line break.");
    }

    void ExpectLine(int n, std::string_view text) const {
        if (Line(n) != text) Reject(n);
        CheckEnded(n);
    }

    double ValueAfterLabel(int n, std::string_view label) {
        const std::string_view text = Line(n);
        if (!text.starts_with(label)) Reject(n);
        const double value = Number(n, text.substr(label.size()));
        CheckEnded(n);
        return value;
    }

    double Number(int n, std::string_view text) {
        const std::optional<double> value = numbers_.Read(text);
        if (!value) Reject(n);
        return *value;
    }

    [[noreturn]] void Reject(int n) const {
        Fail("line " + std::to_string(n) + " should " + WhatLineShouldHold(n) + ".");
    }

    [[noreturn]] void RejectMissing(int n) const {
        Fail("line " + std::to_string(n) + " should " + WhatLineShouldHold(n) + ", but the file ends before it.");
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw EResultFileFormat(ResultFileFormatMessage(fileName_, reason));
    }

    std::vector<TLine> lines_;
    const std::string& fileName_;
    TResultFileNumbers numbers_;
};

}  // namespace

EResultFileOfFailedRun::EResultFileOfFailedRun(const std::string& fileName,
                                               const std::array<double, kParameterCount>& inputs)
    : EResultFileFormat("\"" + fileName +
                        "\" is the file of a run that ended in an error: it holds the run's inputs, and no results."),
      inputs_(inputs) {}

TResultRecord ParseResultFile(std::string_view bytes, const std::string& fileName) {
    if (bytes.size() > kMostResultFileBytes) {
        throw EResultFileFormat(ResultFileFormatMessage(fileName, "it is larger than 1 MiB."));
    }
    TFloatingPointFlagsKept flagsKept;
    return TResultFileParser(bytes, fileName).Parse();
}

}  // namespace fluvane
