#pragma once
// What the study subcommands share: exit statuses, the case from a data file,
// where text goes, and the numbers people read.

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"
#include "study/FiguresSentence.h"
#include "study/WrittenCase.h"

namespace fluvane {

enum StudyExitStatus {
    kStudyExitDone = 0,
    kStudyExitNotWritten = 1,    // an output could not be written
    kStudyExitBadInput = 2,      // usage, a bad --vary, a data file that cannot be used
    kStudyExitNothingFound = 3,  // no design exists / no feasible case was found
};

// Parses the subcommand's arguments; an exit status when it is done already
// (help shown, or a usage error reported).
std::optional<int> ParseStudyArguments(CLI::App& app, int argc, char** argv);

// The fourteen values of the data file (read like the plain run reads it, with
// the locale's decimal separator), or of the default case when path is empty.
// Reports the problem on standard error and gives nothing when it cannot be used.
std::optional<TAnalysisParameters> ReadStudyCase(const std::string& path);

// Whether none of the outputs is the data file being read (under whatever
// name); says so on standard error when one is.
bool OutputsSpareTheDataFile(const std::string& dataFile, const std::vector<std::string>& outputNames);

// A destination named on the command line: "-" is standard output.
class TOutputTarget {
public:
    // Opens the file at once, so that a name that cannot be written is reported
    // before any case is solved.
    bool Open(const std::string& name);
    std::ostream& Stream() { return file_ ? *file_ : std::cout; }
    // Closes a file; false, after saying so on standard error, when something
    // was lost. Standard output is checked when the program ends.
    bool Finish();

private:
    std::string name_;
    std::unique_ptr<std::ofstream> file_;
};


// "Written to NAME; fluvane-cli NAME prints:" and the plain run's lines, or just
// "Written to NAME." when the case has no figures.
std::string WrittenText(const std::string& fileName, const std::string& plainRunLines);

// A number for people: fixed decimals, the locale's decimal separator.
std::string FixedText(double value, int decimals);

// A figure of a case's sentence (FiguresSentence): six decimals.
std::string SixDecimals(double value);

// Writes the case as a data file: fourteen "label = value" lines at full
// precision, which fluvane-cli reads back to the same doubles in this locale.
bool WriteCaseDataFile(const std::string& path, const TAnalysisParameters& parameters);

// A case as fluvane-cli PATH will solve it once written as a data file
// (SolveAsWritten), and the plain run's two summary lines of that solve
// ("   Entrance pressure (MPa)  =  …" and "   Uniformity (-)  …"), each ending
// in a line feed; empty without figures. The figures printed beside the file
// are those its plain run gives again.
struct TDataFileCase : TWrittenCase {
    std::string plainRunLines;
};
// Nothing, after the plain run's message on standard error, for a value that
// cannot be written.
std::optional<TDataFileCase> SolveDataFileCase(const TAnalysisParameters& parameters);

}  // namespace fluvane
