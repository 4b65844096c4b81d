#include "ui/viewer/ResultText.h"

#include <QStringList>

#include "engine/ParameterNames.h"
#include "engine/PressureUnits.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ShortestNumber.h"

namespace {

TSummaryRow Row(const QString& quantity, const QString& unit, const std::vector<TShownResult>& results,
                QString (*value)(const fluvane::TResultRecord&)) {
    TSummaryRow row{quantity, unit, {}, {}};
    for (const TShownResult& result : results) {
        row.values.push_back(value(result.record));
        row.warning.push_back(false);
    }
    return row;
}

QString PressureMPa(const fluvane::TResultRecord& r) { return DisplayNumber(r.entrancePressure / fluvane::kPascalsPerMegapascal, 6); }
QString PressurePa(const fluvane::TResultRecord& r) { return DisplayNumber(r.entrancePressure, 8); }
QString Uniformity(const fluvane::TResultRecord& r) { return DisplayNumber(r.uniformity, 6); }
QString Sweeps(const fluvane::TResultRecord& r) {
    return r.sweeps > 0 ? QString::number(r.sweeps) : QStringLiteral("not known");
}

}  // namespace

QString OutcomeText(const fluvane::TResultRecord& record) {
    return record.gaveUp ? QStringLiteral("not converged") : QStringLiteral("converged");
}

QString RunSummaryText(const fluvane::TResultRecord& record) {
    return QStringLiteral("Entrance pressure %1 MPa, uniformity %2, %3")
        .arg(WithProgramSeparator(QString::number(record.entrancePressure / fluvane::kPascalsPerMegapascal, 'f', 3)),
             WithProgramSeparator(QString::number(record.uniformity, 'f', 3)), OutcomeText(record));
}

std::vector<TSummaryRow> SummaryRows(const std::vector<TShownResult>& results) {
    std::vector<TSummaryRow> rows = {
        Row(QStringLiteral("Entrance pressure"), QStringLiteral("MPa"), results, PressureMPa),
        Row(QStringLiteral("Entrance pressure"), QStringLiteral("Pa"), results, PressurePa),
        Row(QStringLiteral("Uniformity"), QStringLiteral("-"), results, Uniformity),
        Row(QStringLiteral("Outcome"), QString(), results, OutcomeText),
        Row(QStringLiteral("Sweeps"), QString(), results, Sweeps),
    };
    TSummaryRow& outcome = rows[3];
    for (std::size_t r = 0; r < results.size(); ++r) outcome.warning[r] = results[r].record.gaveUp;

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
    return QStringLiteral("%1 + %2 more").arg(results.front().name).arg(results.size() - 1);
}

QString GiveUpNoteText(const std::vector<TShownResult>& results) {
    QStringList names;
    for (const TShownResult& result : results)
        if (result.record.gaveUp) names.append(result.name);
    if (names.isEmpty()) return QString();
    return QStringLiteral("%1 did not converge: these are the figures of the last sweep.")
        .arg(names.join(QStringLiteral(", ")));
}
