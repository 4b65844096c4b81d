#pragma once
// The design-study subcommands of fluvane-cli: sweep, design, optimise.

#include <optional>

namespace fluvane {

// When argv[1] names a study subcommand, runs it with argv[1 …] and gives its
// exit status; otherwise nothing, and the plain run takes the arguments.
std::optional<int> RunStudyCommand(int argc, char** argv);

int RunSweepCommand(int argc, char** argv);
int RunDesignCommand(int argc, char** argv);
int RunOptimiseCommand(int argc, char** argv);

}  // namespace fluvane
