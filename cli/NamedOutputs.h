#pragma once
// The outputs a command names on its command line, checked together before
// anything is written: none may be the file the command reads, no two may be
// one file, at most one may be standard output. Every command (run, sweep,
// design, optimise, case, solve, fit) checks its outputs here.

#include <string>
#include <vector>

namespace fluvane::cli {

// An output named on the command line and the option that named it, for the
// messages.
struct TNamedOutput {
    std::string option;  // "--csv", "-o", "The result file"
    std::string name;    // empty: not asked for
    // False where "-" is a file of that name (the run's result file).
    bool dashIsStandardOutput = true;

    bool IsStandardOutput() const;
};

// How the messages call the file the command reads: "is the input file …;
// the input is never overwritten", "is the data file …; the data file is …".
struct TInputWords {
    const char* file;
    const char* tail;
};
inline constexpr TInputWords kInputFileWords{"input file", "input"};
inline constexpr TInputWords kDataFileWords{"data file", "data file"};

// Whether the outputs can all be written without one overwriting the input or
// another. Files are compared by device and inode however they are named
// (links, "./", /dev/stdout, /proc/self/fd/N), files still to be made by folder
// and name, and "-" by the file standard output is open on, so that
// "--csv - > r.txt" collides with "-o r.txt". Says on standard error what
// collides when they cannot: "--csv \"d.txt\" is the data file \"d.txt\"; the
// data file is never overwritten." An empty input is none (the default case).
bool OutputsAreApart(const std::string& input, const std::vector<TNamedOutput>& outputs,
                     const TInputWords& inputWords = kInputFileWords);

// Whether an output goes where standard output goes ("-", /dev/stdout, the file
// standard output is redirected to): the text for people then goes to
// standard error, so that it does not land inside the output.
bool OutputsTakeStandardOutput(const std::vector<TNamedOutput>& outputs);

}  // namespace fluvane::cli
