/*
 * Solves the case once, in a flow solution made for this call and freed on return, and turns its
 * entrance pressure from Pa into MPa text.
 */
#include "ui/studies/EntrancePressureCap.h"

#include <memory>

#include "engine/FlowSolution.h"
#include "engine/PressureUnits.h"
#include "study/CaseFigures.h"
#include "ui/common/DisplayNumber.h"

QString EntrancePressureCapText(const fluvane::TAnalysisParameters& parameters) {
    auto solution = std::make_unique<fluvane::TFlowSolution>();
    const fluvane::TCaseFigures figures = fluvane::SolveCase(parameters, *solution);
    if (figures.outcome != fluvane::CaseOutcome::Converged) return QString();
    return DisplayNumber(figures.entrancePressure / fluvane::kPascalsPerMegapascal, 2);
}
