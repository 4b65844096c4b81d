/*
 * Copies a finished solve into the record that the viewer and the exports share. The inputs come
 * through kParameterFields in entry-field order. The solution's stations 1 to kSegmentCount go to
 * indices 0 to kSegmentCount − 1, followed by the summary figures.
 */
#include "textfiles/ResultRecord.h"

namespace fluvane {

TResultRecord ResultRecordFromSolution(const TAnalysisParameters& parameters, const TFlowSolution& s,
                                       SolveOutcome outcome, int sweeps) {
    TResultRecord record;
    for (int k = 0; k < kParameterCount; ++k) record.inputs[k] = parameters.*kParameterFields[k];
    for (int i = 1; i <= kSegmentCount; ++i) {
        // The brace order must follow TStationRow's fields from x to Ls, or values land in the
        // wrong columns.
        record.stations[i - 1] = {s.x[i],    s.P[i],    s.Q[i],    s.DelQ[i], s.QDiff[i], s.SRc[i], s.SRs[i],
                                  s.VISc[i], s.VISs[i], s.A[i],    s.Dh[i],   s.H[i],     s.Ls[i]};
    }
    // The entrance pressure is the pressure at station 1.
    record.entrancePressure = s.P[1];
    record.uniformity = s.uniformity;
    record.outflowStdDev = s.outflowStdDev;
    record.sweeps = sweeps;
    record.gaveUp = outcome == SolveOutcome::NotConverged;
    return record;
}

}  // namespace fluvane
