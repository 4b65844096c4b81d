#pragma once
// solve --classic: a case of the classic family solved by the classic engine,
// with what its data file's plain run shows (notices, the two summary lines)
// and its CSV and JSON exports, byte for byte; no result file is written.

#include <string>

#include "cli/CaseFileSupport.h"
#include "model/GeneralCase.h"

namespace fluvane::cli {

struct TClassicOutputs {
    TNamedOutput csv;
    TNamedOutput json;
};

// The exit status: that of the plain run, or kCaseExitUnusable for a case
// outside the classic family (said on standard error with the key and why).
int SolveClassic(const std::string& caseFile, const model::TGeneralCase& generalCase, const TClassicOutputs& outputs);

}  // namespace fluvane::cli
