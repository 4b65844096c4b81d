/*
 * Builds the sentences that follow an optimiser's answer. InputsOnBounds and PressureOnCap compare
 * the best case with the axis bounds and the pressure cap using fractional tolerances.
 * OptimumRemarks turns what they find into sentences, or, when nothing feasible was found,
 * describes the lowest-pressure case. The caller's callbacks write numbers and input values, and
 * pressures are given in megapascals.
 */
#include "study/OptimumRemarks.h"

#include <cmath>

#include "engine/ParameterNames.h"
#include "engine/PressureUnits.h"

namespace fluvane {

namespace {

// Each chosen input as value writes it, in axis order, joined by ", ".
std::string ChosenValuesText(const TOptimiseProblem& problem, const TAnalysisParameters& parameters,
                             const TValueText& value) {
    std::string text;
    for (const TBoundsAxis& axis : problem.axes) {
        if (!text.empty()) text += ", ";
        text += value(axis.parameter, parameters.*kParameterFields[axis.parameter]);
    }
    return text;
}

std::string MegapascalsText(double pascals, const TNumberText& number) {
    return number(pascals / kPascalsPerMegapascal) + " MPa";
}

}  // namespace

std::vector<TBoundContact> InputsOnBounds(const TOptimiseProblem& problem, const TAnalysisParameters& best) {
    std::vector<TBoundContact> contacts;
    for (const TBoundsAxis& axis : problem.axes) {
        const double value = best.*kParameterFields[axis.parameter];
        // The tolerance scales with the span: bounds 0 and 10 give a reach of 0.001, so 9.9995
        // lies on the upper bound. The lower bound is tested first, and each input gives at most
        // one contact.
        const double reach = kOnBoundFraction * (axis.high - axis.low);
        if (std::abs(value - axis.low) <= reach) contacts.push_back({axis.parameter, TBoundSide::Low, axis.low, value});
        else if (std::abs(axis.high - value) <= reach)
            contacts.push_back({axis.parameter, TBoundSide::High, axis.high, value});
    }
    return contacts;
}

bool PressureOnCap(const TOptimiseProblem& problem, const TCaseFigures& best) {
    if (!problem.maxEntrancePressure) return false;
    const double cap = *problem.maxEntrancePressure;
    // The test is one-sided: with a 10 MPa cap, any pressure from 9.99 MPa up counts, including
    // one above the cap.
    return best.entrancePressure >= cap * (1 - kOnCapFraction);
}

std::vector<std::string> OptimumRemarks(const TOptimiseProblem& problem, const TOptimiseResult& result,
                                        const TNumberText& number, const TValueText& value) {
    std::vector<std::string> remarks;
    if (result.found) {
        for (const TBoundContact& contact : InputsOnBounds(problem, result.best)) {
            remarks.push_back(value(contact.parameter, contact.value) + " lies on its " +
                              (contact.side == TBoundSide::Low ? "lower" : "upper") + " bound " +
                              number(contact.bound) + ": a more uniform case may lie beyond it.");
        }
        if (PressureOnCap(problem, result.bestFigures)) {
            remarks.push_back("The entrance pressure " + MegapascalsText(result.bestFigures.entrancePressure, number) +
                              " lies on the cap " + MegapascalsText(*problem.maxEntrancePressure, number) +
                              ": a higher cap may give a more uniform case.");
        }
    } else if (problem.maxEntrancePressure && result.lowestPressure) {
        remarks.push_back("The lowest entrance pressure reached was " +
                          MegapascalsText(result.lowestPressureFigures.entrancePressure, number) + ", at " +
                          ChosenValuesText(problem, *result.lowestPressure, value) + " (the cap is " +
                          MegapascalsText(*problem.maxEntrancePressure, number) + ").");
    }
    return remarks;
}

}  // namespace fluvane
