#pragma once
// The case-file subcommands of fluvane-cli: "case" writes the case file of a
// classic data file, "solve" solves a case file with the general model (or a
// case of the classic family with the classic engine).

#include <optional>

namespace fluvane::cli {

// Exit statuses of solve, as the plain run's where they mean the same.
enum CaseFileExitStatus {
    kCaseExitDone = 0,
    kCaseExitNoSolution = 1,      // no steady solution, or another error of the solve
    kCaseExitUnusable = 2,        // usage, a case or data file that cannot be used, colliding outputs
    kCaseExitNotConverged = 3,    // --classic: the classic iteration gave up
    kCaseExitNotWritten = 5,      // an output could not be written
};

// When argv[1] names a case-file subcommand, runs it with argv[1 …] and gives
// its exit status; otherwise nothing.
std::optional<int> RunCaseFileCommand(int argc, char** argv);

int RunCaseCommand(int argc, char** argv);
int RunSolveCommand(int argc, char** argv);
int RunFitCommand(int argc, char** argv);

}  // namespace fluvane::cli
