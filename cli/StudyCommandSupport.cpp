/*
 * Shared helpers for the study commands: turning parse results into exit statuses, the -j option,
 * study options that drive a progress bar, a stop token and a short-worker message, reading a case
 * the way the plain run reads it, an output target that is either a file or standard output, and
 * number texts written with the program's decimal separator.
 */
#include "cli/StudyCommandSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "run/CalculationRun.h"
#include "run/MessageGlosses.h"
#include "cli/CaseTexts.h"
#include "cli/ConsoleOutput.h"
#include "textfiles/DataFileText.h"
#include "cli/NamedOutputs.h"
#include "engine/Errors.h"
#include "engine/PressureUnits.h"
#include "study/SweepAxes.h"
#include "study/SweepResult.h"
#include "textfiles/DecimalSeparator.h"
#include "textfiles/ResultFileLines.h"

namespace fluvane {

namespace {

// The study commands set the program's separator once, before any of their
// work, and make all their text on the main thread.
std::string WithLocaleSeparator(std::string text) {
    // Every '.' is replaced, so "1.5" becomes "1,5" with a comma separator.
    std::replace(text.begin(), text.end(), '.', ProgramDecimalSeparator());
    return text;
}

// The texts read like the plain run reads them; its conversion error, if any,
// shown as the plain run shows it.
std::optional<TAnalysisParameters> CaseFromTexts(const TEntryTexts& texts) {
    TAnalysisParameters parameters;
    std::optional<int> fieldBeingRead;
    try {
        // ReadInputs records which field it was reading, so the message can name the input that
        // failed.
        ReadInputs(texts, ProgramDecimalSeparator(), parameters, fieldBeingRead);
    } catch (const EFluvaneError& error) {
        // The same wording as the plain run, glossed with the field being read.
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
        // app.exit prints the help or the error; it returns 0 only for requests such as --help,
        // which then count as success.
        const int status = app.exit(error);
        return status == 0 ? kStudyExitDone : kStudyExitBadInput;
    }
    return std::nullopt;
}

void AddJobsOption(CLI::App& app, int& threads, const std::string& description) {
    app.add_option("-j,--jobs", threads, description)->check(CLI::Validator(
        [](const std::string& text) {
            int count = 0;
            // Only a whole number below 1 is refused here; a text that does not convert passes
            // this check and is left to the option's own conversion.
            if (CLI::detail::lexical_cast(text, count) && count < 1) return std::string("-j must be at least 1");
            return std::string();
        },
        "POSITIVE", "at least 1"));
}

TStudyOptions StudyOptions(int threads, TProgressBar& bar, const cli::TInterruptWatch& watch) {
    TStudyOptions options;
    options.threads = threads;
    options.progress = [&bar](std::size_t done, std::size_t total) { bar.Show(done, total); };
    options.stop = watch.StopToken();
    // Called when fewer worker threads start than were wanted; the study goes on with those that
    // did start.
    options.workersShort = [](int started, int wanted, const std::string& reason) {
        cli::WriteMessageLine("Only " + std::to_string(started) + " of " + std::to_string(wanted) +
                              " worker threads could be started (" + reason + "); the study runs on those.");
    };
    return options;
}

double MaxPressureFromText(const std::string& megapascalText) {
    constexpr double kLargestCapMegapascals = 1e300;
    const double megapascals = ParseStudyNumber(megapascalText, "--max-pressure");
    // The negated test rejects NaN as well as zero and negative values.
    if (!(megapascals > 0)) throw EStudyInputError("--max-pressure must be positive");
    // Also rejects infinity and any value from 1e300 up.
    if (!(megapascals < kLargestCapMegapascals)) {
        throw EStudyInputError("--max-pressure \"" + megapascalText +
                               "\" is too large: the cap must be a positive number below 1e300 MPa");
    }
    return megapascals * kPascalsPerMegapascal;
}

std::optional<TAnalysisParameters> ReadStudyCase(const std::string& path) {
    // An empty path stands for the default case, read through the same path as a data file.
    if (path.empty()) return CaseFromTexts(cli::DefaultCaseTexts("", ProgramDecimalSeparator()));
    const std::optional<TEntryTexts> texts = cli::DataFileCaseTexts(path, "");
    // The data file could not be turned into texts.
    if (!texts) return std::nullopt;
    return CaseFromTexts(*texts);
}

bool OutputsSpareTheDataFile(const std::string& dataFile, const std::vector<cli::TNamedOutput>& outputs) {
    // Refuses any output that names the data file, worded for a data file.
    return cli::OutputsAreApart(dataFile, outputs, cli::kDataFileWords);
}

bool TOutputTarget::Open(const std::string& name, bool dashIsStandardOutput) {
    name_ = name;
    // Any previous file is dropped first, so a target reused for another name starts afresh.
    file_.reset();
    // Standard output is used only when the caller allows "-" to mean it; otherwise "-" is a file
    // of that name.
    if (dashIsStandardOutput && name == "-") return true;
    file_ = std::make_unique<TOutputFile>();
    // On failure the message reports the system's reason and the caller's status says not written.
    const std::optional<std::string> failure = file_->Open(name);
    if (!failure) return true;
    cli::WriteMessageLine("Cannot write \"" + name + "\": " + *failure + ".");
    return false;
}

void TOutputTarget::Write(std::string_view bytes) {
    if (file_) {
        // With no file, bytes go to standard output.
        file_->Write(bytes);
    } else {
        std::cout << bytes;
    }
}

// Standard output is checked once, when the program ends.
bool TOutputTarget::Finish() {
    if (!file_) return true;
    // The file's own Finish reports a failure that shows only when writing ends.
    const std::optional<std::string> failure = file_->Finish();
    if (!failure) return true;
    cli::WriteMessageLine("Cannot write \"" + name_ + "\": " + *failure + ".");
    return false;
}

std::string WrittenText(const std::string& fileName, const std::string& plainRunLines) {
    // With no run lines the case had no figures to show, so only the file name is given.
    if (plainRunLines.empty()) return "Written to " + fileName + ".\n";
    return "Written to " + fileName + "; fluvane-cli " + fileName + " prints:\n" + plainRunLines;
}

std::string FixedText(double value, int decimals) {
    char buffer[64];
    // Fixed decimals, so FixedText(2.5, 3) gives "2.500" before the separator swap.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return WithLocaleSeparator(buffer);
}

// Six decimals show at least four significant digits from 0.001 on and no
// digit beyond a double's below 10⁶; outside that range they would lose the
// figure ("0.000000 MPa") or bury it ("1089165272982102.250000 MPa").
std::string SixDecimals(double value) {
    const double magnitude = std::fabs(value);
    // Zero and non-finite values keep the fixed form; otherwise, for example, 1.5e-5 is written by
    // %.6g as "1.5e-05".
    if (value == 0 || !std::isfinite(value) || (magnitude >= 1e-3 && magnitude < 1e6)) return FixedText(value, 6);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return WithLocaleSeparator(buffer);
}

std::string CaseDataFileText(const TAnalysisParameters& parameters) {
    // Full-precision texts, so reading the file back gives the same values.
    const TEntryTexts texts = FullPrecisionEntryTexts(parameters, ProgramDecimalSeparator());
    TDataValues values;
    // Only the first kParameterCount texts go into the data file.
    std::copy_n(texts.begin(), kParameterCount, values.begin());
    return DataFileText(values);
}

std::optional<TDataFileCase> SolveDataFileCase(const TAnalysisParameters& parameters) {
    const char separator = ProgramDecimalSeparator();
    TDataFileCase written;
    TFlowSolution solution;
    try {
        // Only the TWrittenCase part is assigned; plainRunLines stays empty unless the case has
        // figures.
        static_cast<TWrittenCase&>(written) = SolveAsWritten(parameters, separator, solution);
    } catch (const EFluvaneError& error) {
        // An error in solving the written case is shown glossed, as in the plain run, and no case
        // is returned.
        cli::WriteMessageLine(GlossedMessage(ErrorBoxText(error.message())));
        return std::nullopt;
    }
    if (written.figures.HasFigures()) {
        // The two lines the plain run prints for this file, which WrittenText then quotes.
        written.plainRunLines =
            EntrancePressureLine(solution, separator) + '\n' + UniformityLine(solution, separator) + '\n';
    }
    return written;
}

std::string WithinCapSentence(const std::vector<TCaseFigures>& figures, double pressureCap) {
    const auto within = std::count_if(figures.begin(), figures.end(),
                                      [&](const TCaseFigures& f) { return WithinPressureCap(f, pressureCap); });
    return " " + std::to_string(within) + " within the pressure cap.";
}

}  // namespace fluvane
