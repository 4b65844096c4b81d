#include "cli/StudyCommandSupport.h"

#include <algorithm>
#include <cstdio>

#include "run/CalculationRun.h"
#include "run/MessageGlosses.h"
#include "cli/CaseTexts.h"
#include "cli/ConsoleOutput.h"
#include "textfiles/DataFileText.h"
#include "cli/SameFile.h"
#include "engine/Errors.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ResultFileLines.h"

namespace fluvane {

namespace {

// The study commands set the program's separator once, before any of their
// work, and make all their text on the main thread.
std::string WithLocaleSeparator(std::string text) {
    std::replace(text.begin(), text.end(), '.', ProgramDecimalSeparator());
    return text;
}

// The texts read like the plain run reads them; its conversion error, if any,
// shown as the plain run shows it.
std::optional<TAnalysisParameters> CaseFromTexts(const TEntryTexts& texts) {
    TAnalysisParameters parameters;
    std::optional<int> fieldBeingRead;
    try {
        ReadInputs(texts, ProgramDecimalSeparator(), parameters, fieldBeingRead);
    } catch (const EFluvaneError& error) {
        cli::WriteMessageLine(GlossedMessage(ErrorBoxText(error.message()), fieldBeingRead));
        return std::nullopt;
    }
    return parameters;
}

}  // namespace

std::optional<int> ParseStudyArguments(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? kStudyExitDone : kStudyExitBadInput;
    }
    return std::nullopt;
}

std::optional<TAnalysisParameters> ReadStudyCase(const std::string& path) {
    if (path.empty()) return CaseFromTexts(cli::DefaultCaseTexts("", ProgramDecimalSeparator()));
    const std::optional<TEntryTexts> texts = cli::DataFileCaseTexts(path, "");
    if (!texts) return std::nullopt;
    return CaseFromTexts(*texts);
}

bool OutputsSpareTheDataFile(const std::string& dataFile, const std::vector<std::string>& outputNames) {
    if (dataFile.empty()) return true;
    for (const std::string& name : outputNames) {
        if (name.empty() || name == "-" || !cli::NamesSameFile(dataFile, name)) continue;
        cli::WriteMessageLine("The output \"" + name + "\" is the data file \"" + dataFile +
                              "\"; the data file is never overwritten.");
        return false;
    }
    return true;
}

bool TOutputTarget::Open(const std::string& name) {
    name_ = name;
    if (name == "-") return true;
    file_ = std::make_unique<std::ofstream>(name, std::ios::binary | std::ios::trunc);
    if (*file_) return true;
    cli::WriteMessageLine("Cannot write \"" + name + "\".");
    return false;
}

// Standard output is checked once, when the program ends.
bool TOutputTarget::Finish() {
    if (!file_) return true;
    file_->close();
    if (!file_->fail()) return true;
    cli::WriteMessageLine("Cannot write \"" + name_ + "\".");
    return false;
}

std::string WrittenText(const std::string& fileName, const std::string& plainRunLines) {
    if (plainRunLines.empty()) return "Written to " + fileName + ".\n";
    return "Written to " + fileName + "; fluvane-cli " + fileName + " prints:\n" + plainRunLines;
}

std::string FixedText(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return WithLocaleSeparator(buffer);
}

std::string SixDecimals(double value) { return FixedText(value, 6); }

bool WriteCaseDataFile(const std::string& path, const TAnalysisParameters& parameters) {
    const TEntryTexts texts = FullPrecisionEntryTexts(parameters, ProgramDecimalSeparator());
    TDataValues values;
    std::copy_n(texts.begin(), kParameterCount, values.begin());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << DataFileText(values);
    file.close();
    if (file) return true;
    cli::WriteMessageLine("Cannot write \"" + path + "\".");
    return false;
}

std::optional<TDataFileCase> SolveDataFileCase(const TAnalysisParameters& parameters) {
    const char separator = ProgramDecimalSeparator();
    TDataFileCase written;
    TFlowSolution solution;
    try {
        static_cast<TWrittenCase&>(written) = SolveAsWritten(parameters, separator, solution);
    } catch (const EFluvaneError& error) {
        cli::WriteMessageLine(GlossedMessage(ErrorBoxText(error.message())));
        return std::nullopt;
    }
    if (written.figures.HasFigures()) {
        written.plainRunLines =
            EntrancePressureLine(solution, separator) + '\n' + UniformityLine(solution, separator) + '\n';
    }
    return written;
}

}  // namespace fluvane
