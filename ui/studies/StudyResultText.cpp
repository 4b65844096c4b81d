/*
 * Words the window says about a fluvane::TSweepResult. Counting outcomes and picking the best case
 * are left to the study library's CountOutcomes and BestCase. The per-case sentence is built by
 * fluvane::FiguresSentence, with the window's number formatting passed in. The summary uses "case"
 * in the singular for one case, and writes the best case's values with non-breaking spaces.
 */
#include "ui/studies/StudyResultText.h"

#include <QStringList>

#include "study/FiguresSentence.h"
#include "ui/common/ParameterText.h"
#include "ui/viewer/ResultText.h"

namespace {

// Only a count of exactly 1 takes the singular, so 0 cases read "0 cases".
QString CasesWord(std::size_t count) { return count == 1 ? QStringLiteral("case") : QStringLiteral("cases"); }

// The values with no line break within one ("Lend = 2.3 cm"), only between them.
QString UnbrokenValuesText(const fluvane::TSweepResult& result, std::size_t index) {
    QStringList parts;
    for (std::size_t a = 0; a < result.AxisCount(); ++a) {
        const fluvane::TSweepAxis& axis = result.grid.axes[a];
        // replace changes the temporary string that ParameterValueText returned, in place, before
        // it is appended.
        parts.append(ParameterValueText(axis.parameter, axis.values[result.AxisPosition(index, a)])
                         .replace(u' ', QChar::Nbsp));
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace

QString CaseValuesText(const fluvane::TSweepResult& result, std::size_t index) {
    QStringList parts;
    for (std::size_t a = 0; a < result.AxisCount(); ++a) {
        const fluvane::TSweepAxis& axis = result.grid.axes[a];
        parts.append(ParameterValueText(axis.parameter, axis.values[result.AxisPosition(index, a)]));
    }
    return parts.join(QStringLiteral(", "));
}

QString CaseFiguresSentence(const fluvane::TCaseFigures& figures) {
    // The lambda lets the library's sentence use the window's six-digit DisplayNumber; each number
    // goes through std::string because the library works in std::string.
    const auto sixDigits = [](double value) { return DisplayNumber(value, 6).toStdString(); };
    return QString::fromStdString(fluvane::FiguresSentence(figures, sixDigits));
}

QString CaseReadoutText(const fluvane::TSweepResult& result, std::size_t index) {
    return CaseValuesText(result, index) + QStringLiteral(": ") + CaseFiguresSentence(result.figures[index]);
}

QString StudySummaryText(const fluvane::TSweepResult& result) {
    const fluvane::TOutcomeCounts counts = fluvane::CountOutcomes(result.figures);
    // Every case that was not NotRun counts as solved, including errors and cases that did not
    // converge.
    const std::size_t solved = result.figures.size() - counts.notRun;
    const std::size_t cases = result.figures.size();
    // Example: a cancel after 120 of 441 cases gives "Cancelled after 120 of 441 cases: "; an
    // uncancelled single case gives "1 case: ".
    QString text = result.cancelled ? QStringLiteral("Cancelled after %1 of %2 %3: ").arg(solved).arg(cases).arg(CasesWord(cases))
                                    : QStringLiteral("%1 %2: ").arg(cases).arg(CasesWord(cases));
    text += QStringLiteral("%1 converged, %2 did not converge, %3 ended in an error.")
                .arg(counts.converged)
                .arg(counts.notConverged)
                .arg(counts.errors);
    const std::optional<std::size_t> best = fluvane::BestCase(result);
    if (best) {
        text += QStringLiteral(" Best uniformity %1%2 at %3.")
                    .arg(DisplayNumber(result.figures[*best].uniformity, 6),
                         result.pressureCap ? QStringLiteral(" within the pressure cap") : QString(),
                         UnbrokenValuesText(result, *best));
    } else if (result.pressureCap && counts.converged > 0) {
        // Shown only when a cap excluded every converged case. When nothing converged, the counts
        // already say so.
        text += QStringLiteral(" No converged case is within the pressure cap.");
    }
    return text;
}
