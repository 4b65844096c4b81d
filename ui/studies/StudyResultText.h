#pragma once
// The words the window says about a solved sweep: the counts of its outcomes,
// its best case, and each case under the cursor. What the sweep holds and the
// rules that pick its best case are the study's (study/SweepResult.h).

#include <QString>
#include <cstddef>

#include "engine/PressureUnits.h"
#include "study/CaseFigures.h"
#include "study/SweepResult.h"

using fluvane::kPascalsPerMegapascal;

// "γ = 0.12, Lend = 2.45 cm": the varied inputs of a case.
QString CaseValuesText(const fluvane::TSweepResult& result, std::size_t index);

// "converged, uniformity 0.999883, entrance pressure 0.186086 MPa (27 sweeps)",
// "did not converge, …" (the last sweep's figures) or "error: …": the
// command line's sentence, with the window's numbers.
QString CaseFiguresSentence(const fluvane::TCaseFigures& figures);

// "γ = 0.12, Lend = 2.45 cm: converged, uniformity 0.987654, entrance pressure
// 0.183452 MPa (27 sweeps)", or what kept the case from its figures.
QString CaseReadoutText(const fluvane::TSweepResult& result, std::size_t index);

// "441 cases: 439 converged, 1 did not converge, 1 ended in an error. Best
// uniformity 0.999877 at γ = 0.4275, Lend = 2.835 cm." (within the cap, when
// there is one), or how far a cancelled study came.
QString StudySummaryText(const fluvane::TSweepResult& result);
