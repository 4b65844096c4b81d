#pragma once
// The operation-by-operation evaluation of each step of the engine that looks
// at the status flags: the same arithmetic in the same order and precision as
// the step, with a look at the flags after every operation, so that the first
// operation that faults throws its error (EInvalidOp, EZeroDivide, EOverflow).
// Without a fault each returns what its step computes, bit for bit.
//
// A step runs one of these only when its flags show a fault (see
// FaultReplayScope.h); the flags must be clear when a replay starts. The
// operands of an operation are evaluated left to right.
//
// Each is defined next to its step, from the same formula: the step's
// arithmetic is written once over its number type (StepArithmetic.h) and
// instantiated for long double in the step and for TCheckedExtended here.

#include "engine/AnalysisParameters.h"
#include "engine/FlowSolution.h"
#include "engine/ManifoldEquations.h"

namespace fluvane {

long double ReplayPower(long double base, long double exponent);

double ReplaySegmentLength(const TAnalysisParameters& parameters);
// x, A, Ls, Pe, Dh and H of stations 1 to 50.
TFlowSolution ReplayDieProfile(const TAnalysisParameters& parameters, TFlowSolution s);

long double ReplayPowerLawConsistency(const TAnalysisParameters& parameters);
// Q, DelQ, SRc, SRs, VISc and VISs of stations 1 to 50, from the profile.
TFlowSolution ReplayInitialShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution s);
// DelQ, SRc, SRs, VISc and VISs of stations 1 to 50, from the profile and Q.
TFlowSolution ReplayUpdateShearAndViscosity(const TAnalysisParameters& parameters, TFlowSolution s);

TManifoldConstants ReplayManifoldConstants(const TAnalysisParameters& parameters);
// Q and P of stations 2 to 51, from Q[1], P[1] and the stations' properties.
TFlowSolution ReplaySweepStations(const TAnalysisParameters& parameters, TFlowSolution s);

double ReplayFirstGuessEntrancePressure(const TFlowSolution& s, double dx);
double ReplaySecantEntrancePressure(double surplusRemainder, double surplusPressure, double deficitRemainder,
                                    double deficitPressure);
long double ReplayRemainderRatio(double remainder, long double inletFlowRate);
double ReplaySteppedEntrancePressure(double pressure, double initialEntrancePressure, double stepFraction,
                                     bool upward);
// QDiff, outflowStdDev and uniformity, from DelQ.
TFlowSolution ReplayUniformity(const TAnalysisParameters& parameters, TFlowSolution s);
double ReplayStandardDeviation(int count, const double* values, double mean);

}  // namespace fluvane
