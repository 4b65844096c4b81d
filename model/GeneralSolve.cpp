#include "model/GeneralSolve.h"

#include "model/CaseChecks.h"
#include "model/EndPressure.h"
#include "model/ModelErrors.h"
#include "model/SolutionFigures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace fluvane::model {

namespace {

// The distances from the closed end of every station but the closed end's, ascending.
std::vector<double> StationDistances(double length, int stationCount)
{
    std::vector<double> distances;
    for (int k = 1; k < stationCount; ++k) distances.push_back(StationPosition(length, k, stationCount));
    return distances;
}

// The start next to the closed end lies well inside the first station spacing and
// within the last straight piece of every table.
double LargestStartDistance(const TDieProfiles& profiles, int stationCount)
{
    const double L = profiles.Length();
    return std::min({1e-4 * L, 0.1 * L / (stationCount - 1), 0.5 * profiles.EndPieceLength()});
}

double DeadZoneThreshold(const TGeneralCase& c, const TFlowCurve& curve)
{
    if (c.process.deadZoneWallStress) return *c.process.deadZoneWallStress;
    return curve.YieldStress() > 0 ? 1.1 * curve.YieldStress() : 1.0;
}

[[noreturn]] void RefuseBackflow(const TDieProfiles& profiles, const TBackflow& backflow)
{
    std::ostringstream text;
    text.precision(6);
    text << "backflow: the cavity pressure would fall below the slot exit's at x = " << profiles.Length() - backflow.s
         << " cm (inertia recovers more pressure than friction loses)";
    throw TNoSteadySolution(text.str());
}

TCavityRun FinalRun(const TEndPressureSearch& search, double endPressure, int stationCount)
{
    const TDieProfiles& profiles = search.equations.Profiles();
    try {
        TCavityRun run = search.integrator.Run(search.Start(endPressure), StationDistances(profiles.Length(), stationCount));
        const double delivered = run.landings.back()[kQ];
        if (!(std::abs(delivered - profiles.Flow()) <= 100 * search.tolerance * profiles.Flow()))
            throw TNoSteadySolution("no closed-end pressure delivers the flow of the cavity");
        return run;
    } catch (const TBackflow& backflow) {
        RefuseBackflow(profiles, backflow);
    }
}

// The solve proper, once the case is checked.
TGeneralSolution Solve(const TGeneralCase& c)
{
    const double tolerance = c.numerics.relativeTolerance;
    const int stationCount = c.numerics.stations;
    const TFlowCurve curve(c.fluid, tolerance);
    const TDieProfiles profiles(c);
    const TCavityEquations equations(c, profiles, curve);
    const double meanOutflow = profiles.Flow() / profiles.Length();
    const TCavityIntegrator integrator(equations, meanOutflow, tolerance);
    const TEndPressureSearch search{equations, integrator, meanOutflow, tolerance,
                                    LargestStartDistance(profiles, stationCount)};

    const double endPressure = search.Find();
    const TCavityRun run = FinalRun(search, endPressure, stationCount);
    const TSolvedCavity cavity{equations, integrator, run, endPressure, meanOutflow};

    TGeneralSolution solution;
    solution.stations = SolutionStations(cavity, stationCount);
    solution.entrancePressure = solution.stations.front().P;
    solution.uniformity = Uniformity(cavity);
    solution.maxDeviationPct = MaxDeviationPct(cavity);
    solution.meanResidenceTime = (profiles.CavityVolume() + profiles.SlotVolume()) / profiles.Flow();
    solution.deadZone = DeadZone(cavity, DeadZoneThreshold(c, curve));
    return solution;
}

}  // namespace

// A failure of the numerics below (a flow curve without a finite value at the
// rates an extreme case reaches, say) is a case this solve cannot answer, said
// as such rather than as a library's message alone.
TGeneralSolution SolveGeneralCase(const TGeneralCase& c)
{
    CheckCase(c);
    try {
        return Solve(c);
    } catch (const TNoSteadySolution&) {
        throw;
    } catch (const TInvalidCase&) {
        throw;
    } catch (const std::exception& failure) {
        throw TNoSteadySolution(std::string("the equations of this case cannot be evaluated: ") + failure.what());
    }
}

}  // namespace fluvane::model
