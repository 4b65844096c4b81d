#pragma once
// fluvane-cli run as a process in the current directory, with its exit status
// and what it wrote to standard output and standard error.

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "TempDirectory.h"

namespace fluvane::testing {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// environment: "NAME=value …" put before the command, or empty.
inline CliRun RunCli(const std::string& arguments, const std::string& environment = "") {
    const std::string command =
        environment + " '" + FLUVANE_CLI_PATH + "' " + arguments + " >cli-out.txt 2>cli-err.txt";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = FileBytes("cli-out.txt");
    run.err = FileBytes("cli-err.txt");
    return run;
}

}  // namespace fluvane::testing
