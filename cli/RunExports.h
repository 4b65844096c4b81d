#pragma once
// --csv FILE and --json FILE: the station table and a report of the run, written
// after the run beside the result file, from the solution in memory. "-" is
// standard output; the summary lines of the run then go to standard error.

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

#include "cli/NamedOutputs.h"
#include "run/CalculationRun.h"

namespace fluvane {

struct TExportRequest {
    std::string csvPath;  // empty: not asked for
    std::string jsonPath;
};

void AddExportOptions(CLI::App& app, TExportRequest& request);

// The run's outputs for cli::OutputsAreApart: the result file ("-" is a file
// of that name, called "The result file" in the messages), then the exports.
std::vector<cli::TNamedOutput> RunOutputs(const TExportRequest& request, const std::string& resultFileName);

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
