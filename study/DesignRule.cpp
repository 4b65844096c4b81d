#include "study/DesignRule.h"

#include <cmath>
#include <sstream>

#include "engine/FlowSolution.h"

namespace fluvane {

namespace {

std::string Number(long double value) {
    std::ostringstream text;
    text.precision(6);
    text << static_cast<double>(value);
    return text.str();
}

// The inputs the rule divides by or raises to powers must be positive and finite;
// η0, γ0 and Qin cancel out of γ and Lend.
std::optional<std::string> UnusableInput(const TAnalysisParameters& p) {
    const struct {
        double value;
        const char* name;
    } inputs[] = {
        {p.powerLawIndex, "n"}, {p.entranceArea, "Ain"}, {p.entrancePerimeter, "Pein"},
        {p.entranceSlotLength, "Lin"}, {p.dieWidth, "W"}, {p.slotGap, "H"},
        {p.frictionShapeFactor, "lambda"},
    };
    for (const auto& input : inputs) {
        if (!(input.value > 0) || !std::isfinite(input.value)) {
            return std::string("the rule needs a positive ") + input.name + " (it is " + Number(input.value) + ")";
        }
    }
    return std::nullopt;
}

// K of the power law: η0 at γ0.
long double Consistency(const TAnalysisParameters& p) {
    return p.referenceViscosity / std::pow(static_cast<long double>(p.referenceShearRate), p.powerLawIndex - 1.0L);
}

}  // namespace

// The solve holds the cavity viscosity of a segment at the value of the flow at
// its start, so with an even outflow the friction of segment i (m = 51 − i
// segments left) falls short of the continuous one by 1/(2m); the shortfalls
// add up in the station pressures, most near the far end. A taper exponent
// changed by δγ changes the pressure drop of every segment by the factor
// b^(−δγ(3n+1)/2), b = 1 − x/W. The least-squares choice that evens the
// pressure errors out over the stations (their mean goes into the entrance
// pressure) is δγ = 2ε/(3n + 1) with ε = cov(u, v) / var(v), where
// u_i = Σ_{j<i} 1/(2 m_j) and v_i = Σ_{j<i} ln(1/b_j).
double SegmentTaperCorrection() {
    long double u[kSegmentCount], v[kSegmentCount];
    long double shortfall = 0, logarithms = 0, meanU = 0, meanV = 0;
    for (int i = 1; i <= kSegmentCount; ++i) {
        u[i - 1] = shortfall;
        v[i - 1] = logarithms;
        meanU += shortfall / kSegmentCount;
        meanV += logarithms / kSegmentCount;
        const int segmentsLeft = kSegmentCount + 1 - i;
        shortfall += 1.0L / (2 * segmentsLeft);
        logarithms += std::log(static_cast<long double>(kSegmentCount) / segmentsLeft);
    }
    long double covariance = 0, variance = 0;
    for (int k = 0; k < kSegmentCount; ++k) {
        covariance += (u[k] - meanU) * (v[k] - meanV);
        variance += (v[k] - meanV) * (v[k] - meanV);
    }
    return static_cast<double>(covariance / variance);
}

// With Q(x) = Qin (1 − x/W) the slot passes Qin/W per unit width everywhere, so
// P/Ls is the same at every x; the cavity friction law then fixes γ and the
// land drop (docs/design-rule.md):
//   γ* = 2n / (3n + 1), and γ = 2 (n + ε) / (3n + 1) for the 50 segments
//   ΔL = (W H / 2) · Pein^(n+1) / Ain^(2n+1) · ((3n + 1) λ W H² / (64 (2n + 1)))^n
//   P0 = Lin · (2K / H) · (2 (2n + 1) Qin / (n W H²))^n
TUniformFlowDesign DesignUniformFlow(const TAnalysisParameters& p) {
    TUniformFlowDesign design;
    if (const std::optional<std::string> reason = UnusableInput(p)) {
        design.reason = "No uniform-flow design: " + *reason + ".";
        return design;
    }
    const long double n = p.powerLawIndex, W = p.dieWidth, H = p.slotGap, Lin = p.entranceSlotLength;
    const long double Ain = p.entranceArea, Pein = p.entrancePerimeter, lambda = p.frictionShapeFactor;

    const long double continuousTaper = 2 * n / (3 * n + 1);
    const long double taper = 2 * (n + SegmentTaperCorrection()) / (3 * n + 1);
    const long double landDrop = (W * H / 2) * std::pow(Pein, n + 1) / std::pow(Ain, 2 * n + 1) *
                                 std::pow((3 * n + 1) * lambda * W * H * H / (64 * (2 * n + 1)), n);
    const long double endLand = Lin - landDrop;
    const long double entrancePressure =
        Lin * (2 * Consistency(p) / H) * std::pow(2 * (2 * n + 1) * p.inletFlowRate / (n * W * H * H), n);

    design.taperFactor = static_cast<double>(taper);
    design.continuousTaperFactor = static_cast<double>(continuousTaper);
    design.landDrop = static_cast<double>(landDrop);
    design.endSlotLength = static_cast<double>(endLand);
    // Only a figure to compare with: unknown (NaN) for a fluid or flow the rule cannot price.
    design.entrancePressure = static_cast<double>(entrancePressure);
    if (!std::isfinite(design.landDrop) || !std::isfinite(design.endSlotLength)) {
        design.reason = "No uniform-flow design: the rule's figures are beyond the range of numbers.";
        return design;
    }
    if (!(design.endSlotLength > 0)) {
        design.reason = "No uniform-flow design: the land would have to drop by " + Number(landDrop) +
                        " cm across the width, not less than the entrance slot length Lin = " + Number(Lin) +
                        " cm (Lend would be " + Number(endLand) +
                        " cm). A longer Lin, a smaller gap H or a larger cavity Ain makes room for it.";
        return design;
    }
    design.exists = true;
    return design;
}

TAnalysisParameters DesignedCase(const TAnalysisParameters& parameters, const TUniformFlowDesign& design) {
    TAnalysisParameters designed = parameters;
    designed.taperFactor = design.taperFactor;
    designed.endSlotLength = design.endSlotLength;
    return designed;
}

TAnalysisParameters WithoutInertia(const TAnalysisParameters& parameters) {
    TAnalysisParameters withoutInertia = parameters;
    withoutInertia.inertiaShapeFactor = 0;
    return withoutInertia;
}

}  // namespace fluvane
