#include "cli/StudyCommands.h"

#include <string_view>

namespace fluvane {

std::optional<int> RunStudyCommand(int argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view command = argv[1];
    // The subcommand's own parser sees its name as the program name.
    if (command == "sweep") return RunSweepCommand(argc - 1, argv + 1);
    if (command == "design") return RunDesignCommand(argc - 1, argv + 1);
    if (command == "optimise") return RunOptimiseCommand(argc - 1, argv + 1);
    return std::nullopt;
}

}  // namespace fluvane
