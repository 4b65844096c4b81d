#pragma once
// sweep (and its kin) on a case file: the grid is made of the case's numbers by
// their dotted case-file names ("--vary fluid.n=0.3:0.7:5"), each case solved
// by the general model.

#include <optional>
#include <string>
#include <vector>

namespace fluvane::cli {

// Whether the file is a case file (JSON: its first byte that is not blank,
// after a byte-order mark, is "{") rather than a data file of "label = value" lines.
bool IsCaseFile(const std::string& path);

struct TCaseFileSweepRequest {
    std::string caseFile;
    std::vector<std::string> axisTexts;
    int threads = 0;
    std::string csvName = "-";
    std::string jsonName;
    std::optional<double> pressureCap;  // Pa: adds within_cap to each case
};

// The exit status of the sweep subcommand.
int RunCaseFileSweep(const TCaseFileSweepRequest& request);

}  // namespace fluvane::cli

namespace fluvane::cli {

struct TCaseFileOptimiseRequest {
    std::string caseFile;
    std::vector<std::string> axisTexts;  // NAME=LOW:HIGH
    std::string maxPressureText;         // MPa, written with "."; empty: no cap
    int threads = 0;
    std::string outputName;              // the best case, as a case file
    std::string jsonName;
};

// The exit status of the optimise subcommand.
int RunCaseFileOptimise(const TCaseFileOptimiseRequest& request);

}  // namespace fluvane::cli
