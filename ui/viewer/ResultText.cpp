/*
 * Builds the words and figures shown for a list of results. SummaryRows makes one row per quantity
 * by passing a small formatter to Row, so each row holds one value per result in list order. The
 * seven result rows come first, and only the outcome row gets red marks, for runs that gave up;
 * one row per input follows. Figures read from a file keep the file's own digits, while a run in
 * memory gets six significant digits. OutcomeText is shared by the outcome row and the status-bar
 * sentence.
 */
#include "ui/viewer/ResultText.h"

#include <QStringList>
#include <cmath>
#include <limits>

#include "engine/ParameterNames.h"
#include "engine/PressureUnits.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/NumberFormat.h"
#include "textfiles/ShortestNumber.h"

namespace {

// value is called once for each result in turn, so values[i] and warning[i] always belong to
// results[i]; every warning starts false and only the caller sets it.
TSummaryRow Row(const QString& quantity, const QString& unit, const std::vector<TShownResult>& results,
                QString (*value)(const TShownResult&)) {
    TSummaryRow row{quantity, unit, {}, {}};
    for (const TShownResult& result : results) {
        row.values.push_back(value(result));
        row.warning.push_back(false);
    }
    return row;
}

// How the result file writes a figure: at most precision significant digits,
// decimals after the separator.
struct TFileFormat {
    int precision;
    int decimals;
};
constexpr TFileFormat kUniformityFormat{5, 3};
constexpr TFileFormat kQDiffFormat{7, 3};

// A figure read from a result file with just the digits the file holds
// ("0.920", "-1234.567": a Q_DIFF can have seven significant digits); a run in
// memory shows six significant digits.
QString Figure(const TShownResult& result, double value, TFileFormat format) {
    // A run in memory ignores the format and gets six significant digits.
    if (!result.fromFile) return DisplayNumber(value, 6);
    // Any whitespace around the formatted figure is dropped, so the cell holds just the digits.
    return QString::fromStdString(
               fluvane::FormatFixed(value, format.precision, format.decimals, fluvane::ProgramDecimalSeparator()))
        .trimmed();
}

// The entrance pressure is row 1's, five significant digits in a file.
QString PressureMPa(const TShownResult& r) {
    // Figure is not used here, so a file's pressure and a run's pressure both get six significant
    // digits in MPa; the Pa row gets eight.
    return DisplayNumber(r.record.entrancePressure / fluvane::kPascalsPerMegapascal, 6);
}
QString PressurePa(const TShownResult& r) { return DisplayNumber(r.record.entrancePressure, 8); }
QString Uniformity(const TShownResult& r) { return Figure(r, r.record.uniformity, kUniformityFormat); }

// Q_DIFF of the stations, smallest or largest; a station the file could not
// give a number for is left out.
QString QDiffExtreme(const TShownResult& r, bool largest) {
    // NaN means no station seen yet. Non-finite Q_DIFF values are skipped, so they never become
    // the extreme. Example: stations -2.1, NaN, 3.4 give smallest -2.1 and largest 3.4; all NaN
    // gives "not known".
    double extreme = std::numeric_limits<double>::quiet_NaN();
    for (const fluvane::TStationRow& row : r.record.stations) {
        if (!std::isfinite(row.QDiff)) continue;
        if (std::isnan(extreme) || (largest ? row.QDiff > extreme : row.QDiff < extreme)) extreme = row.QDiff;
    }
    return std::isnan(extreme) ? QStringLiteral("not known") : Figure(r, extreme, kQDiffFormat);
}
QString SmallestQDiff(const TShownResult& r) { return QDiffExtreme(r, false); }
QString LargestQDiff(const TShownResult& r) { return QDiffExtreme(r, true); }
QString Iterations(const TShownResult& r) {
    // A sweep count of zero or less is taken as not known.
    return r.record.sweeps > 0 ? QString::number(r.record.sweeps) : QStringLiteral("not known");
}
QString Outcome(const TShownResult& r) { return OutcomeText(r.record); }

}  // namespace

QString OutcomeText(const fluvane::TResultRecord& record) {
    return record.gaveUp ? QStringLiteral("not converged") : QStringLiteral("converged");
}

QString RunSummaryText(const fluvane::TResultRecord& record) {
    // QString::number always writes a dot, so each figure passes through WithProgramSeparator.
    // Both figures use three decimals whether or not the result came from a file.
    return QStringLiteral("Entrance pressure %1 MPa, uniformity %2, %3")
        .arg(WithProgramSeparator(QString::number(record.entrancePressure / fluvane::kPascalsPerMegapascal, 'f', 3)),
             WithProgramSeparator(QString::number(record.uniformity, 'f', 3)), OutcomeText(record));
}

std::vector<TSummaryRow> SummaryRows(const std::vector<TShownResult>& results) {
    std::vector<TSummaryRow> rows = {
        Row(QStringLiteral("Entrance pressure"), QStringLiteral("MPa"), results, PressureMPa),
        Row(QStringLiteral("Entrance pressure"), QStringLiteral("Pa"), results, PressurePa),
        Row(QStringLiteral("Uniformity"), QStringLiteral("-"), results, Uniformity),
        Row(QStringLiteral("Q_DIFF smallest"), QStringLiteral("%"), results, SmallestQDiff),
        Row(QStringLiteral("Q_DIFF largest"), QStringLiteral("%"), results, LargestQDiff),
        Row(QStringLiteral("Outcome"), QString(), results, Outcome),
        Row(QStringLiteral("Iterations"), QString(), results, Iterations),
    };
    // Index 5 is the Outcome row by its place in the list above, and kResultRowCount in the header
    // counts these seven rows. Reordering the list means moving this index and checking that
    // constant.
    TSummaryRow& outcome = rows[5];
    for (std::size_t r = 0; r < results.size(); ++r) outcome.warning[r] = results[r].record.gaveUp;

    // Each input row is labelled "label symbol" and shows every result's input at full precision.
    for (int k = 0; k < fluvane::kParameterCount; ++k) {
        const fluvane::TParameterName& name = fluvane::kParameterNames[k];
        TSummaryRow row{QString::fromUtf8(name.label) + u' ' + QString::fromUtf8(name.symbol),
                        QString::fromUtf8(name.unit), {}, {}};
        for (const TShownResult& result : results) {
            row.values.push_back(QString::fromStdString(fluvane::FullPrecisionEntryText(result.record.inputs[k], fluvane::ProgramDecimalSeparator())));
            row.warning.push_back(false);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QString ResultsCaption(const std::vector<TShownResult>& results) {
    if (results.empty()) return QString();
    if (results.size() == 1) return results.front().name;
    // Example: three results whose first is named "a.txt" give "a.txt + 2 more".
    return QStringLiteral("%1 + %2 more").arg(results.front().name).arg(results.size() - 1);
}

// Names are joined in the order shown. The text is an empty QString when no result gave up.
QString GiveUpNoteText(const std::vector<TShownResult>& results) {
    QStringList names;
    for (const TShownResult& result : results)
        if (result.record.gaveUp) names.append(result.name);
    if (names.isEmpty()) return QString();
    return QStringLiteral("%1 did not converge: these are the figures of the last sweep.")
        .arg(names.join(QStringLiteral(", ")));
}
