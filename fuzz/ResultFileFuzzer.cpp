// The result file reader over arbitrary bytes.
//
// Properties: the bytes give a record or EResultFileFormat with a message that
// names the file, never anything else; a record that was read, written again
// by the result file writer, reads back, and writing that second record gives
// the very same file (one pass through the writer's rounding is a fixed point).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "textfiles/ResultFileLines.h"
#include "textfiles/ResultFileReader.h"

namespace {

using namespace fluvane;

const std::string kFileName = "fuzz.txt";

std::optional<TResultRecord> TryParse(std::string_view bytes) {
    try {
        return ParseResultFile(bytes, kFileName);
    } catch (const EResultFileOfFailedRun& error) {
        // The input section alone, of a run that ended in an error: named so.
        FUZZ_CHECK(error.message().starts_with("\"" + kFileName + "\" is the file of a run that ended in an error"));
        FUZZ_CHECK(error.message().ends_with("."));
        return std::nullopt;
    } catch (const EResultFileFormat& error) {
        FUZZ_CHECK(error.message().starts_with("\"" + kFileName + "\" is not a result file: "));
        FUZZ_CHECK(error.message().ends_with("."));
        return std::nullopt;
    }
}

TAnalysisParameters ParametersOf(const TResultRecord& record) {
    TAnalysisParameters parameters;
    for (int k = 0; k < kParameterCount; ++k) parameters.*kParameterFields[k] = record.inputs[k];
    return parameters;
}

TFlowSolution SolutionOf(const TResultRecord& record) {
    TFlowSolution s;
    for (int i = 1; i <= kSegmentCount; ++i) {
        const TStationRow& row = record.stations[i - 1];
        s.P[i] = row.P;
        s.Q[i] = row.Q;
        s.DelQ[i] = row.DelQ;
        s.QDiff[i] = row.QDiff;
        s.SRc[i] = row.SRc;
        s.SRs[i] = row.SRs;
        s.VISc[i] = row.VISc;
        s.VISs[i] = row.VISs;
        s.A[i] = row.A;
        s.Dh[i] = row.Dh;
        s.H[i] = row.H;
    }
    s.uniformity = record.uniformity;
    return s;
}

std::string Rewritten(const TResultRecord& record) {
    std::string text;
    for (const std::string& line : InputDataLines(ParametersOf(record), '.')) text += line + "\r\n";
    const SolveOutcome outcome = record.gaveUp ? SolveOutcome::NotConverged : SolveOutcome::Converged;
    for (const std::string& line : ResultLines(SolutionOf(record), outcome, '.')) text += line + "\r\n";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TResultRecord> record = TryParse({reinterpret_cast<const char*>(data), size});
    if (!record) return 0;
    const std::string rewritten = Rewritten(*record);
    const std::optional<TResultRecord> again = TryParse(rewritten);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->gaveUp == record->gaveUp);
    FUZZ_CHECK(Rewritten(*again) == rewritten);
    return 0;
}
