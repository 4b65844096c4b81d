#pragma once
// --csv FILE and --json FILE: the station table and a report of the run, written
// after the run beside the result file, from the solution in memory. "-" is
// standard output; the summary lines of the run then go to standard error.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "run/CalculationRun.h"

namespace fluvane {

struct TExportRequest {
    std::string csvPath;  // empty: not asked for
    std::string jsonPath;

    // Whether an export goes to standard output, where the summary lines of a
    // finished run would then land inside it.
    bool TakesStandardOutput() const;
};

void AddExportOptions(CLI::App& app, TExportRequest& request);

// Why the request cannot be carried out (two outputs on standard output, or two
// outputs in one file), to be checked once the command line is parsed.
std::optional<std::string> ExportRequestProblem(const TExportRequest& request, const std::string& resultFileName);

struct TExportedRun {
    RunOutcome outcome;
    bool exportsWritten;  // false when an export file could not be written
};

// The calculation run, then the exports asked for: the CSV after a run that
// reached its results, the JSON after every run. An export that cannot be
// written is reported on standard error with the system's reason.
TExportedRun RunAndExport(const TEntryTexts& texts, char decimalSeparator, TAnalysisParameters& parameters,
                          TFlowSolution& solution,
                          TRunMessages& messages, const TExportRequest& request);

}  // namespace fluvane
