/*
 * Parses rheometer CSV text into rheology points. A leading UTF-8 byte-order mark is dropped
 * first, then SplitLines cuts the text at LF and strips one CR from each line. The first line must
 * equal one of the two headers, and that choice fixes the column count for every later line. Each
 * non-empty line is split at commas, and a TLineReader made for its 1-based line number checks
 * each cell, throwing TRheologyCsvError prefixed with the source name and line.
 */
#include "textfiles/RheologyCsv.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace fluvane {

namespace {

constexpr std::string_view kHeader = "shear_rate_1_s,viscosity_Pa_s";
constexpr std::string_view kHeaderWithTemperature = "shear_rate_1_s,viscosity_Pa_s,temperature_C";
constexpr double kAbsoluteZeroC = -273.15;

// A trailing LF adds no empty last line, because the loop stops once text is empty; "a\n\nb" gives
// "a", "", "b".
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Cells are neither trimmed nor unquoted here: "1,2," gives three cells, the last of them empty.
std::vector<std::string_view> SplitCells(std::string_view line)
{
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = line.find(',', start);
        cells.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) return cells;
        start = comma + 1;
    }
}

// Spaces and tabs around the number are allowed, but the whole rest of the cell must be consumed.
// "2.5x" and an empty cell give nothing, as do "inf", "nan" and out-of-range values.
std::optional<double> NumberOf(std::string_view cell)
{
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t')) cell.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

class TLineReader {
public:
    TLineReader(const std::string& sourceName, std::size_t lineNumber)
        : where_(sourceName + " line " + std::to_string(lineNumber) + ": ") {}

    // Zero, negative and unparsable cells are all refused; the message quotes the cell as it was,
    // untrimmed.
    double Positive(std::string_view cell, std::string_view column) const
    {
        const std::optional<double> value = NumberOf(cell);
        if (!value || *value <= 0) Refuse(std::string(column) + " must be a number > 0, got \"" + std::string(cell) + "\"");
        return *value;
    }

    // Zero and negative temperatures are accepted down to just above −273.15; −273.15 itself is
    // refused.
    double Temperature(std::string_view cell) const
    {
        const std::optional<double> value = NumberOf(cell);
        if (!value || *value <= kAbsoluteZeroC) {
            Refuse("temperature_C must be a number above -273.15, got \"" + std::string(cell) + "\"");
        }
        return *value;
    }

    // Never returns, so the *value that follows a failed check in the callers is never reached.
    [[noreturn]] void Refuse(const std::string& why) const { throw TRheologyCsvError(where_ + why); }

private:
    std::string where_;
};

}  // namespace

std::vector<model::TRheologyPoint> ReadRheologyCsv(std::string_view text, const std::string& sourceName)
{
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a spreadsheet's byte-order mark
    const std::vector<std::string_view> lines = SplitLines(text);
    // The headers are compared exactly: no surrounding spaces, other case or other column order is
    // accepted.
    if (lines.empty() || (lines[0] != kHeader && lines[0] != kHeaderWithTemperature)) {
        throw TRheologyCsvError(sourceName + " line 1: the header must be \"" + std::string(kHeader) + "\" or \""
                                + std::string(kHeaderWithTemperature) + "\"");
    }
    const bool withTemperature = lines[0] == kHeaderWithTemperature;
    const std::size_t columns = withTemperature ? 3 : 2;
    std::vector<model::TRheologyPoint> points;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const TLineReader reader(sourceName, i + 1);
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        if (cells.size() != columns) {
            reader.Refuse("expected " + std::to_string(columns) + " values, got " + std::to_string(cells.size()));
        }
        // The empty braces value-initialise the third member; only a three-column file sets
        // temperatureC.
        model::TRheologyPoint point{reader.Positive(cells[0], "shear_rate_1_s"), reader.Positive(cells[1], "viscosity_Pa_s"), {}};
        if (withTemperature) point.temperatureC = reader.Temperature(cells[2]);
        points.push_back(point);
    }
    // Blank lines are skipped, so a file with only a header and blank lines is refused here.
    if (points.empty()) throw TRheologyCsvError(sourceName + ": no readings after the header");
    return points;
}

}  // namespace fluvane
