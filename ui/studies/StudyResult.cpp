/*
 * Lays a TStudyResult's flat list of cases out on its grid and turns it into the window's text.
 * Cases are stored row-major, so with two axes the index is i times the point count of the second
 * axis plus j, and AxisPosition inverts CaseIndex. CountOutcomes and BestCase feed
 * StudySummaryText, while CaseValuesText and CaseFiguresSentence join into CaseReadoutText for the
 * case under the cursor.
 */
#include "ui/studies/StudyResult.h"

#include <QStringList>
#include <cmath>

#include "ui/common/ParameterText.h"
#include "ui/viewer/ResultText.h"

std::size_t TStudyResult::CaseIndex(std::size_t i, std::size_t j) const {
    // Example: with 4 points on the second axis, i = 2 and j = 1 give case 2 × 4 + 1 = 9.
    return AxisCount() == 1 ? i : i * PointCount(1) + j;
}

std::size_t TStudyResult::AxisPosition(std::size_t caseIndex, std::size_t axis) const {
    if (AxisCount() == 1) return caseIndex;
    // The inverse of CaseIndex: case 9 with 4 points on the second axis sits at 9 / 4 = 2 on the
    // first axis and at 9 % 4 = 1 on the second. With one axis the axis argument is ignored.
    return axis == 0 ? caseIndex / PointCount(1) : caseIndex % PointCount(1);
}

TOutcomeCounts CountOutcomes(const std::vector<fluvane::TCaseFigures>& figures) {
    TOutcomeCounts counts;
    for (const fluvane::TCaseFigures& f : figures) {
        switch (f.outcome) {
            case fluvane::CaseOutcome::Converged: ++counts.converged; break;
            case fluvane::CaseOutcome::NotConverged: ++counts.notConverged; break;
            case fluvane::CaseOutcome::Error: ++counts.errors; break;
            case fluvane::CaseOutcome::NotRun: ++counts.notRun; break;
        }
    }
    return counts;
}

std::optional<std::size_t> BestCase(const TStudyResult& result) {
    std::optional<std::size_t> best;
    for (std::size_t index = 0; index < result.figures.size(); ++index) {
        const fluvane::TCaseFigures& f = result.figures[index];
        // Cases with a non-finite uniformity are skipped, so a NaN can never take part in the
        // comparison below.
        if (f.outcome != fluvane::CaseOutcome::Converged || !std::isfinite(f.uniformity)) continue;
        // The negated test also rejects a NaN pressure whenever a cap is set, because any
        // comparison with NaN is false.
        if (result.pressureCap && !(f.entrancePressure <= *result.pressureCap)) continue;
        // A strict greater-than keeps the earliest index among equal uniformities.
        if (!best || f.uniformity > result.figures[*best].uniformity) best = index;
    }
    return best;
}

QString CaseValuesText(const TStudyResult& result, std::size_t index) {
    QStringList parts;
    for (std::size_t a = 0; a < result.AxisCount(); ++a) {
        const fluvane::TSweepAxis& axis = result.grid.axes[a];
        // The value is looked up through AxisPosition, so one loop serves both one-axis and
        // two-axis grids.
        parts.append(ParameterValueText(axis.parameter, axis.values[result.AxisPosition(index, a)]));
    }
    return parts.join(QStringLiteral(", "));
}

QString CaseFiguresSentence(const fluvane::TCaseFigures& f) {
    if (!f.HasFigures()) {
        // Without figures, only an Error has its message shown; every other outcome here is
        // reported as cancelled.
        return f.outcome == fluvane::CaseOutcome::Error
                   ? QStringLiteral("ended in an error: %1").arg(QString::fromStdString(f.message))
                   : QStringLiteral("not solved (the study was cancelled)");
    }
    const QString outcome = f.outcome == fluvane::CaseOutcome::Converged ? QStringLiteral("converged")
                                                                         : QStringLiteral("did not converge");
    // The sweep count gets its own arg call because it is an integer, while the first three
    // arguments are strings.
    return QStringLiteral("%1, uniformity %2, entrance pressure %3 MPa (%4 sweeps)")
        .arg(outcome, DisplayNumber(f.uniformity, 6), DisplayNumber(f.entrancePressure / kPascalsPerMegapascal, 6))
        .arg(f.sweeps);
}

QString CaseReadoutText(const TStudyResult& result, std::size_t index) {
    return CaseValuesText(result, index) + QStringLiteral(": ") + CaseFiguresSentence(result.figures[index]);
}

QString StudySummaryText(const TStudyResult& result) {
    const TOutcomeCounts counts = CountOutcomes(result.figures);
    // Counts every case that ran, whatever its outcome: errors and non-converged cases count as
    // solved.
    const std::size_t solved = result.figures.size() - counts.notRun;
    QString text = result.cancelled ? QStringLiteral("Cancelled after %1 of %2 cases: ").arg(solved).arg(result.figures.size())
                                    : QStringLiteral("%1 cases: ").arg(result.figures.size());
    text += QStringLiteral("%1 converged, %2 did not converge, %3 ended in an error.")
                .arg(counts.converged)
                .arg(counts.notConverged)
                .arg(counts.errors);
    const std::optional<std::size_t> best = BestCase(result);
    if (best) {
        text += QStringLiteral(" Best uniformity %1%2 at %3.")
                    .arg(DisplayNumber(result.figures[*best].uniformity, 6),
                         result.pressureCap ? QStringLiteral(" within the pressure cap") : QString(),
                         CaseValuesText(result, *best));
    } else if (result.pressureCap && counts.converged > 0) {
        text += QStringLiteral(" No converged case is within the pressure cap.");
    }
    return text;
}
