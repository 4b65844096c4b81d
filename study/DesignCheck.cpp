/*
 * Builds the refusal text for a uniform-flow design from its two check solves, naming both error
 * messages.
 */
#include "study/DesignCheck.h"

#include "run/MessageGlosses.h"

namespace fluvane {

std::optional<std::string> UncheckedDesignReason(const TCaseFigures& withoutInertia, const TCaseFigures& withInertia) {
    // One check reaching figures, converged or not, is enough to offer the design.
    if (withoutInertia.outcome != CaseOutcome::Error || withInertia.outcome != CaseOutcome::Error) return std::nullopt;
    return "No usable uniform-flow design: the designed case ends in an arithmetic error with the full model. "
           "Without inertia: " + GlossedMessage(withoutInertia.message) +
           ". With the case's inertia: " + GlossedMessage(withInertia.message) + ".";
}

}  // namespace fluvane
