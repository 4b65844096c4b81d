// fluvane-cli fit: a fluid model fitted to rheometer readings, written as the
// case file's "fluid" object.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/CaseFileCommands.h"
#include "cli/CaseFileSupport.h"
#include "cli/ConsoleOutput.h"
#include "cli/ExportFile.h"
#include "cli/StudyCommandSupport.h"
#include "study/FluidFit.h"
#include "textfiles/GeneralCaseJson.h"
#include "textfiles/RheologyCsv.h"

namespace fluvane::cli {

namespace {

// Maps each command-line name to its model; IsMember restricts --model to these keys, so the
// lookup with at() after parsing cannot fail.
const std::map<std::string, model::TFluidModel> kFittableModels = {
    {"carreau_yasuda", model::TFluidModel::carreau_yasuda},
    {"cross", model::TFluidModel::cross},
    {"power_law", model::TFluidModel::power_law},
    {"herschel_bulkley", model::TFluidModel::herschel_bulkley},
};

// Percent RMS error above which the report warns that the fit is poor.
constexpr int kPoorFitPct = 10;

// "carreau_yasuda fit of 31 readings: RMS error 0.12 %", then one line a
// parameter as the fluid object names it.
void ReportFit(const TFluidFit& fit, const std::string& modelName, const std::string& fluidText) {
    // Three significant digits, e.g. 0.12345 prints as "0.123".
    char rms[32];
    std::snprintf(rms, sizeof rms, "%.3g", fit.rmsErrorPct);
    WriteMessageLine(modelName + " fit of " + std::to_string(fit.pointCount) + " readings: RMS error "
                     + rms + " % of the viscosity");
    // The text just produced is parsed again so the report shows each parameter exactly as
    // written, in the written order (ordered_json keeps it); nested objects are flattened to
    // "key.innerKey".
    const nlohmann::ordered_json fluid = nlohmann::ordered_json::parse(fluidText);
    for (const auto& [key, value] : fluid.items()) {
        // The model is already named on the first report line.
        if (key == "model") continue;
        if (value.is_object()) {
            for (const auto& [innerKey, innerValue] : value.items()) {
                WriteMessageLine("  " + key + "." + innerKey + " = " + innerValue.dump());
            }
        } else {
            WriteMessageLine("  " + key + " = " + value.dump());
        }
    }
    if (!fit.note.empty()) WriteMessageLine(fit.note);
    // Only a warning: the fit is still written and the exit status is unchanged.
    if (fit.rmsErrorPct > kPoorFitPct) {
        WriteMessageLine("The model describes these readings poorly (RMS error above " + std::to_string(kPoorFitPct)
                         + " %): look at a plot of the readings, or try another model.");
    }
}

}  // namespace

int RunFitCommand(int argc, char** argv) {
    CLI::App app{"Fits a fluid model to rheometer readings (CSV with the header shear_rate_1_s,viscosity_Pa_s\n"
                 "and optionally ,temperature_C) by least squares on the logarithm of the viscosity, and writes\n"
                 "the case file's \"fluid\" object. Readings at several temperatures also fit an Arrhenius shift."};
    app.name("fluvane-cli fit");
    std::string dataFile;
    std::string modelName;
    // "-o" names the option in collision messages; the default output is standard output.
    TNamedOutput output{"-o", kStandardOutputName};
    app.add_option("RHEOLOGY", dataFile, "CSV file of rheometer readings")->required();
    app.add_option("--model", modelName, "carreau_yasuda, cross, power_law or herschel_bulkley")
        ->required()
        ->check(CLI::IsMember(kFittableModels));
    app.add_option("-o,--output", output.name, "JSON file for the fluid object; - (the default) is standard output")
        ->type_name("FILE");
    // Readings carry no density, so this value, default 1 g/cm³, is written into the fluid
    // instead.
    double density = 1;
    app.add_option("--density", density, "Density in g/cm³ written into the fluid object (readings do not tell it)")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    if (const std::optional<int> status = ParseStudyArguments(app, argc, argv)) return *status;

    // The readings file must not be the output it would be overwritten by.
    if (!OutputsAreApart(dataFile, {output})) return kCaseExitUnusable;
    const std::optional<std::string> bytes = ReadInputFile(dataFile);
    if (!bytes) return kCaseExitUnusable;
    try {
        // Malformed readings give kCaseExitUnusable; a refused fit gives kCaseExitNoSolution,
        // telling bad input from data no model fits.
        TFluidFit fit = FitFluid(ReadRheologyCsv(*bytes, dataFile), kFittableModels.at(modelName));
        fit.fluid.density = density;
        const std::string text = FluidText(fit.fluid);
        // The report goes to standard error before the output is written, so it shows even when
        // writing fails.
        ReportFit(fit, modelName, text);
        return WriteOutput(output, text) ? kCaseExitDone : kCaseExitNotWritten;
    } catch (const TRheologyCsvError& error) {
        WriteMessageLine(error.what());
        return kCaseExitUnusable;
    } catch (const TFitRefused& refusal) {
        WriteMessageLine(refusal.what());
        return kCaseExitNoSolution;
    }
}

}  // namespace fluvane::cli
