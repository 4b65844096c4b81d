// fluvane-cli optimise CASE.json: the most uniform case within bounds on
// numbers of the case file, written as a case file.

#include <iostream>
#include <string>

#include "cli/CaseFileStudies.h"
#include "cli/CaseFileSupport.h"
#include "cli/ConsoleOutput.h"
#include "cli/InterruptWatch.h"
#include "cli/ProgressBar.h"
#include "cli/StudyCommandSupport.h"
#include "cli/StudyJson.h"
#include "engine/PressureUnits.h"
#include "model/ModelErrors.h"
#include "study/GeneralOptimiser.h"
#include "study/GeneralSweep.h"
#include "study/SweepAxes.h"
#include "textfiles/GeneralCaseJson.h"
#include "textfiles/ShortestNumber.h"

namespace fluvane::cli {

namespace {

// Parses each --vary text into a bounds axis, checks the axes against the base case, then reads
// the optional pressure cap. It returns nothing on success; on a bad input it prints the message
// and returns kStudyExitBadInput. A TInvalidCase message gets "--vary " put in front of it,
// because the problem comes from a varied value.
std::optional<int> ReadBounds(const TCaseFileOptimiseRequest& request, TGeneralOptimiseProblem& problem) {
    try {
        for (const std::string& text : request.axisTexts) problem.axes.push_back(ParseNamedBoundsAxis(text));
        CheckGeneralBoundsAxes(problem);
        // An empty text leaves maxEntrancePressure unset, which means no cap.
        if (!request.maxPressureText.empty()) problem.maxEntrancePressure = MaxPressureFromText(request.maxPressureText);
    } catch (const EStudyInputError& error) {
        WriteMessageLine(error.message());
        return kStudyExitBadInput;
    } catch (const model::TInvalidCase& error) {
        WriteMessageLine(std::string("--vary ") + error.what());
        return kStudyExitBadInput;
    }
    return std::nullopt;
}

// Pressures are held in pascals and printed in MPa with six decimals.
std::string FiguresText(const TCaseFigures& figures) {
    return "converged, uniformity " + SixDecimals(figures.uniformity) + ", entrance pressure " +
           SixDecimals(figures.entrancePressure / kPascalsPerMegapascal) + " MPa";
}

// Console summary: one line per axis with its best value and its bounds, then the figures and the
// case file's name. bestValues is indexed in the same order as problem.axes. "point" or "points"
// is chosen by whether starts equals 1.
std::string BestText(const TGeneralOptimiseProblem& problem, const TGeneralOptimiseResult& result,
                     const std::string& outputName) {
    std::string text = "Best of " + std::to_string(result.solves) + " solves from " + std::to_string(result.starts) +
                       (result.starts == 1 ? " starting point:\n" : " starting points:\n");
    for (std::size_t k = 0; k < problem.axes.size(); ++k) {
        const TNamedBoundsAxis& axis = problem.axes[k];
        text += "   " + axis.name + " = " + ShortestRoundTrip(result.bestValues[k]) + "   (bounds " +
                ShortestRoundTrip(axis.low) + " to " + ShortestRoundTrip(axis.high) + ")\n";
    }
    return text + "   " + FiguresText(result.bestFigures) + "\nWritten to " + outputName + ".\n";
}

std::string JsonText(const TGeneralOptimiseProblem& problem, const TGeneralOptimiseResult& result,
                     const std::string& outputName) {
    // The base case is turned into case-file text and parsed again, so it appears in the report as
    // a JSON object rather than a string.
    TJson document = {{"program", "fluvane-cli"},
                      {"version", FLUVANE_VERSION},
                      {"command", "optimise"},
                      {"model", "general"},
                      {"case", TJson::parse(GeneralCaseText(problem.base))}};
    TJson& bounds = document["bounds"] = TJson::object();
    // Each axis name maps to a two-element array [low, high].
    for (const TNamedBoundsAxis& axis : problem.axes) bounds[axis.name] = {axis.low, axis.high};
    document["max_entrance_pressure_Pa"] =
        problem.maxEntrancePressure ? NumberOrNull(*problem.maxEntrancePressure) : TJson(nullptr);
    document["found"] = result.found;
    TJson best = nullptr;
    // best stays null when nothing feasible was found, and so does case_file below.
    if (result.found) {
        TJson values = TJson::object();
        for (std::size_t k = 0; k < problem.axes.size(); ++k) values[problem.axes[k].name] = result.bestValues[k];
        best = {{"values", std::move(values)},
                {"entrance_pressure_Pa", NumberOrNull(result.bestFigures.entrancePressure)},
                {"uniformity", NumberOrNull(result.bestFigures.uniformity)},
                {"q_diff_min_pct", NumberOrNull(result.bestFigures.qDiffMin)},
                {"q_diff_max_pct", NumberOrNull(result.bestFigures.qDiffMax)}};
    }
    document["best"] = std::move(best);
    document["solves"] = result.solves;
    document["starts"] = result.starts;
    document["case_file"] = result.found ? TJson(outputName) : TJson(nullptr);
    // The replace handler substitutes text that is not valid UTF-8 instead of letting dump throw.
    return document.dump(2, ' ', false, TJson::error_handler_t::replace) + '\n';
}

}  // namespace

// Order: the outputs must not collide with the case file, then the case is read, then the bounds.
// Both outputs are opened before the optimisation, so an output that cannot be opened fails before
// any solve runs.
int RunCaseFileOptimise(const TCaseFileOptimiseRequest& request) {
    const TNamedOutput output{"-o", request.outputName};
    const TNamedOutput json{"--json", request.jsonName};
    if (!OutputsAreApart(request.caseFile, {output, json})) return kStudyExitBadInput;
    const std::optional<model::TGeneralCase> base = ReadCaseFile(request.caseFile);
    if (!base) return kStudyExitBadInput;
    TGeneralOptimiseProblem problem;
    problem.base = *base;
    if (std::optional<int> status = ReadBounds(request, problem)) return *status;

    TInterruptWatch interruptWatch;
    TOutputTarget bestFile, jsonFile;
    if (!bestFile.Open(output.name)) return kStudyExitNotWritten;
    if (!json.name.empty() && !jsonFile.Open(json.name)) return kStudyExitNotWritten;
    TGeneralOptimiseResult result;
    {
        TProgressBar bar;
        result = OptimiseGeneral(problem, StudyOptions(request.threads, bar, interruptWatch));
    }
    // An interrupt during the optimisation returns before any output is written.
    if (interruptWatch.Signal() != 0) return interruptWatch.ReportInterruption();

    // The best case is written only when one was found; the JSON report is written either way.
    if (result.found) bestFile.Write(GeneralCaseText(result.best));
    if (!json.name.empty()) jsonFile.Write(JsonText(problem, result, request.outputName));
    // A second check catches an interrupt that arrives while the outputs are being formed, before
    // they are finished.
    if (interruptWatch.Signal() != 0) return interruptWatch.ReportInterruption();
    bool written = true;
    if (result.found) {
        written = bestFile.Finish();
        // When -o or --json goes to standard output, the summary goes to standard error so it does
        // not mix with that data.
        std::ostream& text = OutputsTakeStandardOutput({output, json}) ? std::cerr : std::cout;
        // The summary that names the written file is printed only if that file finished.
        if (written) text << BestText(problem, result, request.outputName);
    } else {
        WriteMessageLine("No feasible case in " + std::to_string(result.solves) +
                         " solves: every case had no steady solution" +
                         (problem.maxEntrancePressure ? " or needs an entrance pressure above " +
                                                            SixDecimals(*problem.maxEntrancePressure / kPascalsPerMegapascal) +
                                                            " MPa"
                                                      : std::string()) +
                         ".");
    }
    // The JSON is finished even when the case file failed; the && keeps the earlier failure.
    if (!json.name.empty()) written = jsonFile.Finish() && written;
    if (!written) return kStudyExitNotWritten;
    return result.found ? kStudyExitDone : kStudyExitNothingFound;
}

}  // namespace fluvane::cli
