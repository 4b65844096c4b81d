// fluvane-cli design: the uniform-flow design of the case's die, checked with
// the full solve without inertia and with the case's own α and ρ, and written
// as a data file.

#include <string>

#include "cli/ConsoleOutput.h"
#include "study/DesignCheck.h"
#include "study/DesignRule.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ShortestNumber.h"
#include "cli/StudyCommandSupport.h"
#include "cli/StudyCommands.h"
#include "cli/StudyJson.h"

namespace fluvane {

namespace {

// An empty jsonName means no JSON was asked for; the data file always has a name, "design.txt" by
// default.
struct TDesignArguments {
    std::string dataFile;
    std::string outputName = "design.txt";
    std::string jsonName;
};

struct TDesignReport {
    TUniformFlowDesign design;
    TDataFileCase designed;  // with the case's α and ρ
    // The figures of the designed case solved again with inertia removed (alpha = 0 in the printed
    // text).
    TCaseFigures withoutInertiaFigures;
};

// The base case supplies the figures the user gave (n, Lin, alpha, rho), the designed case the
// chosen gamma and Lend. Every input-like number is printed at full precision with the user's
// separator so it can be typed back; only the land drop is fixed at six decimals.
std::string DesignText(const TAnalysisParameters& base, const TDesignReport& report, const std::string& fileName) {
    const TUniformFlowDesign& d = report.design;
    const TAnalysisParameters& designed = report.designed.parameters;
    const char separator = ProgramDecimalSeparator();
    return "Uniform-flow design for n = " + FullPrecisionEntryText(base.powerLawIndex, separator) + ", inertia neglected:\n" +
           "   gamma = " + FullPrecisionEntryText(designed.taperFactor, separator) + "   (2n/(3n+1) = " +
           FullPrecisionEntryText(d.continuousTaperFactor, separator) +
           " for a continuous cavity, corrected for the 50 segments)\n" +
           "   Lend  = " + FullPrecisionEntryText(designed.endSlotLength, separator) + " cm   (the land drops " +
           FixedText(d.landDrop, 6) + " cm from Lin = " + FullPrecisionEntryText(base.entranceSlotLength, separator) +
           " cm)\n" +
           "Without inertia (alpha = 0): " + FiguresSentence(report.withoutInertiaFigures, SixDecimals) + "\n" +
           "With alpha = " + FullPrecisionEntryText(base.inertiaShapeFactor, separator) +
           " and rho = " + FullPrecisionEntryText(base.density, separator) + ": " +
           FiguresSentence(report.designed.figures, SixDecimals) + "\n" +
           WrittenText(fileName, report.designed.plainRunLines);
}

// A null report means no design: "design" is null and "message" carries the reason. Otherwise
// "message" is null and the two cases follow with their figures.
TJson DesignJson(const TAnalysisParameters& base, const TDesignReport* report, const std::string& reason,
                 const std::string& fileName) {
    TJson document = StudyDocument("design", base);
    if (report == nullptr) {
        document["design"] = nullptr;
        document["message"] = reason;
        return document;
    }
    const TUniformFlowDesign& d = report->design;
    const TAnalysisParameters& designed = report->designed.parameters;
    document["design"] = {
        {"gamma", NumberOrNull(designed.taperFactor)},
        {"Lend", NumberOrNull(designed.endSlotLength)},
        {"gamma_continuous", NumberOrNull(d.continuousTaperFactor)},
        {"land_drop_cm", NumberOrNull(d.landDrop)},
        {"rule_entrance_pressure_Pa", NumberOrNull(d.entrancePressure)},
    };
    document["message"] = nullptr;
    // The inertia-free case names alpha alongside gamma and Lend, since WithoutInertia changes it
    // as well.
    document["without_inertia"] = CaseJson(WithoutInertia(designed), InputIndices({"gamma", "Lend", "alpha"}),
                                           report->withoutInertiaFigures);
    document["with_inertia"] = CaseJson(designed, InputIndices({"gamma", "Lend"}), report->designed.figures);
    document["data_file"] = fileName;
    return document;
}

// A returned status means parsing already ended the command (help shown or a bad option); nothing
// means go on.
std::optional<int> ParseDesignArguments(int argc, char** argv, TDesignArguments& arguments) {
    CLI::App app{"The uniform-flow design of the case's die: the cavity taper gamma and end land length Lend that\n"
                 "make the outflow even when inertia is neglected, for the case's fluid (n), Ain, Pein, Lin, W\n"
                 "and H. Prints the design and its figures without inertia and with the case's alpha and rho,\n"
                 "and writes the designed case as a data file. Exit status 3 when no design exists."};
    app.name("fluvane-cli design");
    app.add_option("DATAFILE", arguments.dataFile,
                   "Data file of 14 lines \"label = value\"; without it the default case");
    app.add_option("-o,--output", arguments.outputName, "Data file to write the designed case to")
        ->capture_default_str();
    app.add_option("--json", arguments.jsonName,
                   "Also write the design as JSON to this file (\"-\": standard output; the text then goes to\n"
                   "standard error)");
    return ParseStudyArguments(app, argc, argv);
}

// No design to write: the reason on standard error, and in the JSON when asked.
int NoDesign(const TAnalysisParameters& base, const std::string& reason, const std::string& jsonName,
             TOutputTarget& json) {
    cli::WriteMessageLine(reason);
    if (!jsonName.empty()) {
        // The JSON for a failed design has a null design, the reason and no data-file name.
        json.Stream() << DesignJson(base, nullptr, reason, "").dump(2) << '\n';
        if (!json.Finish()) return kStudyExitNotWritten;
    }
    // The exit status the help text promises as 3 when no design exists.
    return kStudyExitNothingFound;
}

}  // namespace

int RunDesignCommand(int argc, char** argv) {
    TDesignArguments arguments;
    if (std::optional<int> status = ParseDesignArguments(argc, argv, arguments)) return *status;
    // Refreshed only after parsing succeeds and before any number is formatted, so every text
    // below uses the same separator.
    RefreshDecimalSeparator();
    // Neither output may overwrite the data file, which is read next.
    if (!OutputsSpareTheDataFile(arguments.dataFile, {arguments.outputName, arguments.jsonName})) {
        return kStudyExitBadInput;
    }
    const std::optional<TAnalysisParameters> base = ReadStudyCase(arguments.dataFile);
    if (!base) return kStudyExitBadInput;

    TOutputTarget json;
    // The JSON target is opened before any solving, so an unwritable JSON fails early, before the
    // design work.
    if (!arguments.jsonName.empty() && !json.Open(arguments.jsonName)) return kStudyExitNotWritten;
    // With the JSON on standard output, the human text moves to standard error to keep the JSON
    // stream parseable.
    std::ostream& text = arguments.jsonName == "-" ? std::cerr : std::cout;

    TDesignReport report;
    report.design = DesignUniformFlow(*base);
    if (!report.design.exists) return NoDesign(*base, report.design.reason, arguments.jsonName, json);

    // Both solves take the file's own values, so that running the file gives
    // the printed figures again in any locale.
    std::optional<TDataFileCase> designed = SolveDataFileCase(DesignedCase(*base, report.design));
    if (!designed) return kStudyExitNotWritten;
    report.designed = std::move(*designed);
    TFlowSolution solution;
    // The solution here is scratch; only the figures are kept.
    report.withoutInertiaFigures = SolveCase(WithoutInertia(report.designed.parameters), solution);
    // A reason here means the solves do not bear the design out, and that is reported exactly as
    // if no design existed.
    if (const std::optional<std::string> reason =
            UncheckedDesignReason(report.withoutInertiaFigures, report.designed.figures)) {
        return NoDesign(*base, *reason, arguments.jsonName, json);
    }

    // The data file is written before any text, so the text's "written" line appears only after
    // the file is in place.
    if (!WriteCaseDataFile(arguments.outputName, report.designed.parameters)) return kStudyExitNotWritten;
    text << DesignText(*base, report, arguments.outputName);
    if (!arguments.jsonName.empty()) {
        json.Stream() << DesignJson(*base, &report, "", arguments.outputName).dump(2) << '\n';
        if (!json.Finish()) return kStudyExitNotWritten;
    }
    return kStudyExitDone;
}

}  // namespace fluvane
