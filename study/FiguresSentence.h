#pragma once
// The sentence that gives a case's figures, the same words wherever they are
// shown; only how a number is written is the caller's (fixed decimals on the
// command line, significant digits in the window).

#include <functional>
#include <string>

#include "study/CaseFigures.h"

namespace fluvane {

// A number as the caller writes it, without unit.
using TNumberText = std::function<std::string(double value)>;

// "converged, uniformity 0.999880, entrance pressure 0.186007 MPa (27 sweeps)",
// "did not converge, …" (the last sweep's figures), "error: <message>", or
// "not solved (the study was cancelled)".
std::string FiguresSentence(const TCaseFigures& figures, const TNumberText& number);

}  // namespace fluvane
