#pragma once
// fluvane-cli as a child process whose standard streams, environment and
// limits a test sets up, for the cases a shell redirection cannot express.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "run/DefaultCase.h"
#include "engine/ParameterNames.h"
#include "tests/core/support/TempDirectory.h"

namespace fluvane::testing {

struct CliProcess {
    bool exited = false;  // false: ended by a signal
    int status = -1;      // the exit status when exited
    int signal = 0;       // the signal otherwise
    std::string out;      // what went to out.txt
    std::string err;      // what went to err.txt
};

// Starts fluvane-cli in the current directory with stdout to out.txt and
// stderr to err.txt and returns its process id; inChild runs in the child just
// before the program starts and may change its streams, environment or limits.
inline pid_t StartCli(const std::vector<std::string>& arguments, const std::function<void()>& inChild = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open("out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        close(out);
        close(err);
        if (inChild) inChild();
        std::vector<char*> argv = {const_cast<char*>(FLUVANE_CLI_PATH)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(FLUVANE_CLI_PATH, argv.data());
        _exit(127);
    }
    return pid;
}

// Runs fluvane-cli as StartCli does and waits for it to end.
inline CliProcess RunCli(const std::vector<std::string>& arguments, const std::function<void()>& inChild = {}) {
    const pid_t pid = StartCli(arguments, inChild);
    int raw = 0;
    waitpid(pid, &raw, 0);
    CliProcess result;
    result.exited = WIFEXITED(raw);
    result.status = result.exited ? WEXITSTATUS(raw) : -1;
    result.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    result.out = FileBytes("out.txt");
    result.err = FileBytes("err.txt");
    return result;
}

// A data file of the fourteen default values, "name = value" per line, with
// the given values in place of the defaults.
inline std::string CaseFileText(const std::vector<std::pair<int, std::string>>& replaced = {}) {
    std::string text;
    for (int k = 0; k < kParameterCount; ++k) {
        std::string value = kDefaultEntryTexts[k];
        for (const auto& [index, replacement] : replaced) {
            if (index == k) value = replacement;
        }
        text += std::string(kParameterNames[k].shortName) + " = " + value + "\r\n";
    }
    return text;
}

// Runs a shell command line: arguments as the shell reads them, with
// standard output and standard error kept in cli-out.txt and cli-err.txt.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// environment: "NAME=value …" put before the command, or empty.
inline CliRun RunCommandLine(const std::string& arguments, const std::string& environment = "") {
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
