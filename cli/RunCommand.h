#pragma once
// One calculation run from the command line, and the exit status it ends with.

#include <optional>
#include <string>

#include "cli/RunExports.h"

namespace fluvane::cli {

enum ExitStatus {
    kExitConverged = 0,
    kExitError = 1,
    kExitUsageOrDataFile = 2,
    kExitNotConverged = 3,
    kExitResultFileNotOpened = 4,
    kExitExportNotWritten = 5,
};

struct TRunRequest {
    std::optional<std::string> dataFile;  // nothing: the default case
    std::string resultFileName;
    TExportRequest exports;
};

// The run and its exports; the caller has checked the outputs apart
// (OutputsAreApart with RunOutputs) before.
int RunCommand(const TRunRequest& request);

}  // namespace fluvane::cli
