#pragma once
// A sweep of general-model cases: the cartesian grid of numbers of a case file,
// named as in the file ("fluid.n", "die.land.end_cm"), solved on several
// threads, the figures in grid order whatever the number of threads.

#include <cstddef>
#include <vector>

#include "study/CaseFigures.h"
#include "study/ParallelCases.h"
#include "study/SweepAxes.h"
#include "model/GeneralCase.h"

namespace fluvane {

struct TGeneralSweepGrid {
    model::TGeneralCase base;           // the case every grid point starts from
    std::vector<TNamedSweepAxis> axes;  // in the order given: the first varies slowest

    std::size_t CaseCount() const;
    // The value of each axis at a grid index, in axis order.
    std::vector<double> ValuesAt(std::size_t index) const;
    // The base with each axis's number set (model::TInvalidCase for a name that
    // is no number of the case).
    model::TGeneralCase CaseAt(std::size_t index) const;
};

// Refuses a name that is no number of the case (model::TInvalidCase), a name
// given twice and grids of more than kMostSweepCases cases (EStudyInputError).
void CheckGeneralSweepAxes(const TGeneralSweepGrid& grid);

// A general solve's figures as a study keeps them: Converged with the entrance
// pressure, uniformity and the smallest and largest Q_DIFF of the stations, or
// Error with the reason (a value out of range, no steady solution); sweeps 0.
TCaseFigures GeneralCaseFigures(const model::TGeneralCase& generalCase);

std::vector<TCaseFigures> RunGeneralSweep(const TGeneralSweepGrid& grid, const TStudyOptions& options);

}  // namespace fluvane
