// A whole calculation run: fifteen texts in, result file written to a temporary
// directory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "run/CalculationRun.h"
#include "run/DefaultCase.h"

namespace {

using namespace fluvane;

// Messages sink for the benchmark: it drops progress and finish notices but keeps the last error
// text, so a failed run can give its reason to SkipWithError.
class TSilentMessages : public TRunMessages {
public:
    void ShowMessage(const std::string&) override {}
    void ShowErrorMessage(const std::string& text) override { error = text; }
    void ShowFinish(SolveOutcome) override {}
    std::string error;
};

void BM_CalculationRunDefaultCase(benchmark::State& state) {
    // mkdtemp replaces the trailing XXXXXX in place and creates the directory, so the template
    // must be a writable char array.
    char directoryTemplate[] = "/tmp/fluvane-bench-XXXXXX";
    const std::filesystem::path directory = mkdtemp(directoryTemplate);
    TEntryTexts texts = kDefaultEntryTexts;
    // The entry after the kParameterCount parameter texts is the result file name; it points into
    // the temporary directory.
    texts[kParameterCount] = (directory / "Result.txt").string();
    TAnalysisParameters parameters;
    TFlowSolution solution;
    TSilentMessages messages;
    for (auto _ : state) {
        // Any outcome other than Converged stops the timing loop, and the captured error text
        // becomes the skip reason.
        if (RunCalculation(texts, parameters, solution, messages) != RunOutcome::Converged) {
            state.SkipWithError(messages.error.c_str());
            break;
        }
    }
    // Removes the directory and the result file inside it once, after all iterations.
    std::filesystem::remove_all(directory);
}
BENCHMARK(BM_CalculationRunDefaultCase)->Unit(benchmark::kMicrosecond);

}  // namespace
