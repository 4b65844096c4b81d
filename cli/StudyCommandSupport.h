#pragma once
// What the study subcommands share: exit statuses, the case from a data file,
// where text goes, and the numbers people read.

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/InterruptWatch.h"
#include "cli/NamedOutputs.h"
#include "cli/ProgressBar.h"

#include "engine/AnalysisParameters.h"
#include "study/CaseFigures.h"
#include "study/FiguresSentence.h"
#include "study/ParallelCases.h"
#include "study/WrittenCase.h"
#include "textfiles/OutputFile.h"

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

// -j,--jobs N, refused below 1 with "-j must be at least 1".
void AddJobsOption(CLI::App& app, int& threads, const std::string& description);

// How a study runs from the command line: on the threads asked for (0: one per
// core), its progress on the bar, stopped once the watch has seen a signal,
// and saying on standard error when fewer workers than asked for could be
// started.
TStudyOptions StudyOptions(int threads, TProgressBar& bar, const cli::TInterruptWatch& watch);

// The entrance pressure cap in Pa of --max-pressure's text in MPa (written
// with "."): a finite positive number below 1e300 MPa, so that the cap in Pa
// stays a number everywhere it is written. Throws EStudyInputError otherwise.
double MaxPressureFromText(const std::string& megapascalText);

// " N within the pressure cap." for the sweep's summary line: the converged
// cases at or below the cap (Pa).
std::string WithinCapSentence(const std::vector<TCaseFigures>& figures, double pressureCap);

// The fourteen values of the data file (read like the plain run reads it, with
// the locale's decimal separator), or of the default case when path is empty.
// Reports the problem on standard error and gives nothing when it cannot be used.
std::optional<TAnalysisParameters> ReadStudyCase(const std::string& path);

// Whether the outputs are apart from the data file and from each other
// (cli::OutputsAreApart); says what collides on standard error when not.
bool OutputsSpareTheDataFile(const std::string& dataFile, const std::vector<cli::TNamedOutput>& outputs);

// A destination named on the command line: "-" is standard output (unless
// dashIsStandardOutput is false: a data file named "-"). A file gets its
// content only once it is complete (TOutputFile): until Finish, the file keeps
// what it held, and an output dropped unfinished leaves it so.
class TOutputTarget {
public:
    // Makes the output ready at once, so that one that cannot be written is
    // reported ("Cannot write \"X\": No such file or directory.") before any
    // case is solved.
    bool Open(const std::string& name, bool dashIsStandardOutput = true);
    void Write(std::string_view bytes);
    // Puts a file's content in place; false, after saying so on standard
    // error, when something was lost. Standard output is checked when the
    // program ends.
    bool Finish();

private:
    std::string name_;
    std::unique_ptr<TOutputFile> file_;  // none: standard output
};

// "Written to NAME; fluvane-cli NAME prints:" and the plain run's lines, or just
// "Written to NAME." when the case has no figures.
std::string WrittenText(const std::string& fileName, const std::string& plainRunLines);

// A number for people: fixed decimals, the locale's decimal separator.
std::string FixedText(double value, int decimals);

// A figure of a case's sentence (FiguresSentence), a land drop or a cap: six
// decimals ("0.186071") for magnitudes from 0.001 to below 10⁶ and for 0,
// six significant digits otherwise ("3.2e-07", "1.08917e+15"); the locale's
// decimal separator.
std::string SixDecimals(double value);

// The case as a data file: fourteen "label = value" lines at full precision,
// which fluvane-cli reads back to the same doubles in this locale.
std::string CaseDataFileText(const TAnalysisParameters& parameters);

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
