/*
 * Converts between the classic engine's fourteen flat analysis parameters and the structured
 * general case, in both directions. GeneralCaseOfClassic fills a general case with the fixed
 * classic choices and copies each value across. ClassicParametersOfCase first checks those same
 * choices, throwing model::TInvalidCase at the first that differs, and only then copies the values
 * back. The result file name is carried in neither direction.
 */
#include "run/ClassicCase.h"

#include "model/ModelErrors.h"
#include "textfiles/GeneralCaseKeys.h"

namespace fluvane {

namespace {

using model::TInvalidCase;

// Throws with the key's path and a reason built from the one word the classic engine accepts and
// the word the case has. For example, a centre-fed die gives: the classic engine takes "end" only,
// got "centre".
void RequireChoice(bool isClassic, const char* path, const std::string& classicWord, const std::string& given) {
    if (!isClassic) {
        throw TInvalidCase(path, "the classic engine takes \"" + classicWord + "\" only, got \"" + given + "\"");
    }
}

}  // namespace

model::TGeneralCase GeneralCaseOfClassic(const TAnalysisParameters& p, const std::string& name) {
    model::TGeneralCase generalCase;
    generalCase.name = name;
    model::TDie& die = generalCase.die;
    die.feed = model::TFeed::end;
    die.width = p.dieWidth;
    // These kinds are the ones ClassicParametersOfCase checks for, so its refusal checks pass on a
    // case made here.
    die.cavity.kind = model::TCavityProfile::TKind::taper;
    die.cavity.entranceArea = p.entranceArea;
    die.cavity.entrancePerimeter = p.entrancePerimeter;
    die.cavity.taperFactor = p.taperFactor;
    die.land.kind = model::TLandProfile::TKind::linear;
    die.land.entranceLength = p.entranceSlotLength;
    die.land.endLength = p.endSlotLength;
    die.gap.kind = model::TGapProfile::TKind::constant;
    die.gap.gap = p.slotGap;
    die.frictionShapeFactor = p.frictionShapeFactor;
    die.inertiaShapeFactor = p.inertiaShapeFactor;
    model::TFluid& fluid = generalCase.fluid;
    fluid.model = model::TFluidModel::power_law;
    fluid.eta0 = p.referenceViscosity;
    fluid.gamma0 = p.referenceShearRate;
    fluid.n = p.powerLawIndex;
    fluid.density = p.density;
    generalCase.process.flow = p.inletFlowRate;
    generalCase.process.temperature = kClassicDieTemperatureC;
    return generalCase;
}

TAnalysisParameters ClassicParametersOfCase(const model::TGeneralCase& c) {
    const model::TDie& die = c.die;
    // The checks run in this order. A case with several non-classic choices is reported at the die
    // feed first, then the cavity, land, gap and fluid model.
    RequireChoice(die.feed == model::TFeed::end, "die.feed", "end", "centre");
    RequireChoice(die.cavity.kind == model::TCavityProfile::TKind::taper, "die.cavity.profile", "taper", "table");
    RequireChoice(die.land.kind == model::TLandProfile::TKind::linear, "die.land.profile", "linear", "table");
    RequireChoice(die.gap.kind == model::TGapProfile::TKind::constant, "die.gap.profile", "constant", "table");
    RequireChoice(c.fluid.model == model::TFluidModel::power_law, "fluid.model", "power_law",
                  casefile::kFluidModelWords[static_cast<int>(c.fluid.model)]);
    // This runs after the fluid-model check, so only a power-law fluid that also has a temperature
    // law reaches this refusal.
    if (c.fluid.temperature) throw TInvalidCase("fluid.temperature", "the classic engine has no temperature law");

    TAnalysisParameters p;
    p.entranceArea = die.cavity.entranceArea;
    p.taperFactor = die.cavity.taperFactor;
    p.entrancePerimeter = die.cavity.entrancePerimeter;
    p.entranceSlotLength = die.land.entranceLength;
    p.endSlotLength = die.land.endLength;
    p.dieWidth = die.width;
    p.slotGap = die.gap.gap;
    p.frictionShapeFactor = die.frictionShapeFactor;
    p.inertiaShapeFactor = die.inertiaShapeFactor;
    p.referenceViscosity = c.fluid.eta0;
    p.referenceShearRate = c.fluid.gamma0;
    p.powerLawIndex = c.fluid.n;
    p.density = c.fluid.density;
    p.inletFlowRate = c.process.flow;
    return p;
}

}  // namespace fluvane
