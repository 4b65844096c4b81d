// fluvane-cli design: the uniform-flow design of the case's die, checked with
// the full solve without inertia and with the case's own α and ρ, and written
// as a data file.

#include <string>

#include "ConsoleOutput.h"
#include "DesignRule.h"
#include "NumberText.h"
#include "StudyCommandSupport.h"
#include "StudyCommands.h"
#include "StudyJson.h"

namespace fluvane {

namespace {

struct TDesignArguments {
    std::string dataFile;
    std::string outputName = "design.txt";
    std::string jsonName;
};

struct TDesignReport {
    TUniformFlowDesign design;
    TAnalysisParameters withoutInertia;
    TCaseFigures withoutInertiaFigures;
    TAnalysisParameters asWritten;  // the designed case as the data file gives it back
    TCaseFigures asWrittenFigures;
    std::string plainRunLines;
};

std::string DesignText(const TAnalysisParameters& base, const TDesignReport& report, const std::string& fileName) {
    const TUniformFlowDesign& d = report.design;
    return "Uniform-flow design for n = " + RoundTripText(base.powerLawIndex) + ", inertia neglected:\n" +
           "   gamma = " + RoundTripText(report.asWritten.taperFactor) + "   (2n/(3n+1) = " +
           RoundTripText(d.continuousTaperFactor) + " for a continuous cavity, corrected for the 50 segments)\n" +
           "   Lend  = " + RoundTripText(report.asWritten.endSlotLength) + " cm   (the land drops " +
           FixedText(d.landDrop, 6) + " cm from Lin = " + RoundTripText(base.entranceSlotLength) + " cm)\n" +
           "Without inertia (alpha = 0): " + FiguresSentence(report.withoutInertiaFigures) + "\n" +
           "With alpha = " + RoundTripText(base.inertiaShapeFactor) + " and rho = " + RoundTripText(base.density) +
           ": " + FiguresSentence(report.asWrittenFigures) + "\n" +
           WrittenText(fileName, report.plainRunLines);
}

TJson DesignJson(const TAnalysisParameters& base, const TDesignReport* report, const std::string& reason,
                 const std::string& fileName) {
    TJson document = StudyDocument("design", base);
    if (report == nullptr) {
        document["design"] = nullptr;
        document["message"] = reason;
        return document;
    }
    const TUniformFlowDesign& d = report->design;
    document["design"] = {
        {"gamma", NumberOrNull(report->asWritten.taperFactor)},
        {"Lend", NumberOrNull(report->asWritten.endSlotLength)},
        {"gamma_continuous", NumberOrNull(d.continuousTaperFactor)},
        {"land_drop_cm", NumberOrNull(d.landDrop)},
        {"rule_entrance_pressure_Pa", NumberOrNull(d.entrancePressure)},
    };
    document["message"] = nullptr;
    document["without_inertia"] = CaseJson(report->withoutInertia, InputIndices({"gamma", "Lend", "alpha"}),
                                           report->withoutInertiaFigures);
    document["with_inertia"] = CaseJson(report->asWritten, InputIndices({"gamma", "Lend"}), report->asWrittenFigures);
    document["data_file"] = fileName;
    return document;
}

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

}  // namespace

int RunDesignCommand(int argc, char** argv) {
    TDesignArguments arguments;
    if (std::optional<int> status = ParseDesignArguments(argc, argv, arguments)) return *status;
    RefreshDecimalSeparator();
    if (!OutputsSpareTheDataFile(arguments.dataFile, {arguments.outputName, arguments.jsonName})) {
        return kStudyExitBadInput;
    }
    const std::optional<TAnalysisParameters> base = ReadStudyCase(arguments.dataFile);
    if (!base) return kStudyExitBadInput;

    TOutputTarget json;
    if (!arguments.jsonName.empty() && !json.Open(arguments.jsonName)) return kStudyExitNotWritten;
    std::ostream& text = json.IsStandardOutput() && !arguments.jsonName.empty() ? std::cerr : std::cout;

    TDesignReport report;
    report.design = DesignUniformFlow(*base);
    if (!report.design.exists) {
        cli::WriteMessageLine(report.design.reason);
        if (!arguments.jsonName.empty()) {
            json.Stream() << DesignJson(*base, nullptr, report.design.reason, "").dump(2) << '\n';
            if (!json.Finish()) return kStudyExitNotWritten;
        }
        return kStudyExitNothingFound;
    }

    // The figures printed with the case's α and ρ are those of the file's own
    // values, so that running the file gives them again in any locale.
    const std::optional<TAnalysisParameters> asWritten = CaseAsWritten(DesignedCase(*base, report.design));
    if (!asWritten) return kStudyExitNotWritten;
    report.asWritten = *asWritten;
    report.withoutInertia = WithoutInertia(report.asWritten);
    TFlowSolution solution;
    report.withoutInertiaFigures = SolveCase(report.withoutInertia, solution);
    report.asWrittenFigures = SolveCase(report.asWritten, solution);
    report.plainRunLines = report.asWrittenFigures.HasFigures() ? PlainRunLines(solution) : "";

    if (!WriteCaseDataFile(arguments.outputName, report.asWritten)) return kStudyExitNotWritten;
    text << DesignText(*base, report, arguments.outputName);
    if (!arguments.jsonName.empty()) {
        json.Stream() << DesignJson(*base, &report, "", arguments.outputName).dump(2) << '\n';
        if (!json.Finish()) return kStudyExitNotWritten;
    }
    return kStudyExitDone;
}

}  // namespace fluvane
