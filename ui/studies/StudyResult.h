#pragma once
// A sweep the design study solved, and the words the window says about it:
// the counts of its outcomes, its best case, and each case under the cursor.

#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "study/CaseFigures.h"
#include "engine/PressureUnits.h"
#include "study/SweepGrid.h"

using fluvane::kPascalsPerMegapascal;

struct TStudyResult {
    fluvane::TSweepGrid grid;                    // one or two axes
    std::vector<fluvane::TCaseFigures> figures;  // grid order; NotRun where a Cancel came first
    std::optional<double> pressureCap;           // Pa
    bool cancelled = false;

    std::size_t AxisCount() const { return grid.axes.size(); }
    std::size_t PointCount(std::size_t axis) const { return grid.axes[axis].values.size(); }
    // The case at position i on the first axis and j on the second (0 for one axis).
    std::size_t CaseIndex(std::size_t i, std::size_t j) const;
    // The position of a case on an axis.
    std::size_t AxisPosition(std::size_t caseIndex, std::size_t axis) const;
};

struct TOutcomeCounts {
    std::size_t converged = 0;
    std::size_t notConverged = 0;
    std::size_t errors = 0;
    std::size_t notRun = 0;
};

TOutcomeCounts CountOutcomes(const std::vector<fluvane::TCaseFigures>& figures);

// The converged case of highest uniformity within the pressure cap (the first
// of equals), if any.
std::optional<std::size_t> BestCase(const TStudyResult& result);

// "γ = 0.12, Lend = 2.45 cm": the varied inputs of a case.
QString CaseValuesText(const TStudyResult& result, std::size_t index);

// "converged, uniformity 0.999883, entrance pressure 0.186086 MPa (27 sweeps)",
// "did not converge, …" (the last sweep's figures) or "ended in an error: …".
QString CaseFiguresSentence(const fluvane::TCaseFigures& figures);

// "γ = 0.12, Lend = 2.45 cm: converged, uniformity 0.987654, entrance pressure
// 0.183452 MPa (27 sweeps)", or what kept the case from its figures.
QString CaseReadoutText(const TStudyResult& result, std::size_t index);

// "441 cases: 439 converged, 1 did not converge, 1 ended in an error. Best
// uniformity 0.999877 at γ = 0.4275, Lend = 2.835 cm." (within the cap, when
// there is one), or how far a cancelled study came.
QString StudySummaryText(const TStudyResult& result);
