#pragma once
// The entrance-pressure cap a study dialog offers first: the case's own.

#include <QString>

#include "engine/AnalysisParameters.h"

// The case's own entrance pressure in MPa to two digits, a cap to start
// from; empty when the case does not converge.
QString EntrancePressureCapText(const fluvane::TAnalysisParameters& parameters);
