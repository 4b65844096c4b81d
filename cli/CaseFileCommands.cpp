#include "cli/CaseFileCommands.h"

#include <string_view>

namespace fluvane::cli {

std::optional<int> RunCaseFileCommand(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view command = argv[1];
    // The subcommand's own parser sees its name as the program name.
    if (command == "case") return RunCaseCommand(argc - 1, argv + 1);
    if (command == "solve") return RunSolveCommand(argc - 1, argv + 1);
    if (command == "fit") return RunFitCommand(argc - 1, argv + 1);
    return std::nullopt;
}

}  // namespace fluvane::cli
