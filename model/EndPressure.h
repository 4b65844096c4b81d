#pragma once
// Shooting on the closed-end pressure: integrated from the closed end toward the
// feed, the flow reaching the feed rises with the closed-end pressure, so the
// pressure that delivers the cavity's flow is bracketed and then found by
// TOMS 748 (Boost.Math).

#include "model/CavityIntegration.h"

#include <string>

namespace fluvane::model {

// The start next to the closed end for a closed-end pressure (sMax bounds its distance).
struct TEndPressureSearch {
    const TCavityEquations& equations;
    const TCavityIntegrator& integrator;
    double meanOutflow;
    double tolerance;
    double sMax;

    TEndStart Start(double endPressure) const;
    // Throws TNoSteadySolution when no closed-end pressure delivers the flow.
    double Find() const;

private:
    // Two closed-end pressures and their feed flows' shortfalls.
    struct TBracket {
        double lower, fLower, upper, fUpper;
    };
    TBracket RaiseUntilDelivered(TBracket bracket) const;
    TBracket AroundTheMaximum(double from, double to) const;
    TBracket LowerUntilShort(TBracket bracket) const;
    std::string NotDelivered(const std::string& how, double shortfall) const;
    double FeedFlowShortfall(double endPressure) const;
    double FirstGuess() const;
    double PowerLawStep(double endPressure, double shortfall) const;
    std::string NotYieldingAtTheEnd() const;
};

}  // namespace fluvane::model
