/*
 * Fits a chosen viscosity model to rheometer readings by minimising squared log-viscosity
 * residuals, running bounded BOBYQA searches from several starts and keeping the lowest sum.
 * FitFluid takes the data's span and log-log slope, gets the model's bounds, writers and starting
 * vectors from ModelFitOf, and appends an Arrhenius activation energy when readings span
 * temperatures. TFitProblem is the state every objective call reads: it turns a parameter vector
 * into a fluid. The best fluid is scored by relative RMS error and must pass construction of a
 * flow curve, or the fit is refused.
 */
#include "study/FluidFit.h"

#include "model/FlowCurve.h"
#include "model/FluidViscosity.h"
#include "model/ModelErrors.h"

#include <nlopt.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace fluvane {

using model::TFluid;
using model::TFluidModel;

namespace {

// One fitted parameter: its bounds and how it is written into the fluid. Scales
// that span decades (η0, λ, K) are fitted as logarithms.
struct TFitParameter {
    double lower, upper;
    // Writes the coordinate into the fluid; it is null for the two coordinates FluidOf handles
    // itself, the yield stress fraction and the activation energy.
    void (*apply)(TFluid&, double);
};

struct TModelFit {
    std::vector<TFitParameter> parameters;
    std::vector<std::vector<double>> starts;
};

const char* ModelName(TFluidModel fluidModel)
{
    switch (fluidModel) {
    case TFluidModel::newtonian: return "newtonian";
    case TFluidModel::power_law: return "power_law";
    case TFluidModel::carreau_yasuda: return "carreau_yasuda";
    case TFluidModel::cross: return "cross";
    case TFluidModel::herschel_bulkley: return "herschel_bulkley";
    }
    return "";
}

struct TDataSpan {
    double lowRate, highRate, highViscosity, lowViscosity, typicalStress;
};

TDataSpan SpanOf(const std::vector<TRheologyPoint>& points)
{
    // Reads points[0], so the caller must refuse empty data first; every field starts at the first
    // reading.
    TDataSpan span{points[0].shearRate, points[0].shearRate, points[0].viscosity, points[0].viscosity, 0};
    double logStress = 0;
    for (const TRheologyPoint& p : points) {
        span.lowRate = std::min(span.lowRate, p.shearRate);
        span.highRate = std::max(span.highRate, p.shearRate);
        span.highViscosity = std::max(span.highViscosity, p.viscosity);
        span.lowViscosity = std::min(span.lowViscosity, p.viscosity);
        logStress += std::log(p.shearRate * p.viscosity);
    }
    // Geometric mean of the shear stress rate·viscosity: stresses 10 and 1000 give 100.
    span.typicalStress = std::exp(logStress / points.size());
    return span;
}

// The log-log slope of viscosity against shear rate, by least squares: n − 1 of
// a power law through the data.
double LogLogSlope(const std::vector<TRheologyPoint>& points)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const TRheologyPoint& p : points) {
        const double x = std::log(p.shearRate), y = std::log(p.viscosity);
        sx += x; sy += y; sxx += x * x; sxy += x * y;
    }
    const double count = points.size();
    const double denominator = count * sxx - sx * sx;
    // If every reading is at one shear rate the denominator is zero and the slope is taken as 0.
    // Example: (1, 100) and (100, 10) give −2.303/4.605 = −0.5, so n = 0.5.
    return denominator > 0 ? (count * sxy - sx * sy) / denominator : 0;
}

TModelFit ModelFitOf(TFluidModel fluidModel, const TDataSpan& span, double slope)
{
    const double logEta = std::log(span.highViscosity);
    const double logRateLow = std::log(span.lowRate), logRateHigh = std::log(span.highRate);
    const double n = std::clamp(slope + 1, 0.05, 1.0);
    std::vector<double> lambdaStarts;
    // λ starts at the reciprocals of the lowest, geometric-middle and highest shear rate: rates
    // 0.1 to 1000 give λ = 10, 0.1 and 0.001.
    for (double t : {0.0, 0.5, 1.0}) lambdaStarts.push_back(-(logRateLow + t * (logRateHigh - logRateLow)));
    TModelFit fit;
    switch (fluidModel) {
    case TFluidModel::newtonian:
        // η is fitted as its logarithm within ±30 of the largest viscosity measured; power_law
        // widens this to ±60.
        fit.parameters = {{logEta - 30, logEta + 30, [](TFluid& f, double v) { f.eta = std::exp(v); }}};
        fit.starts = {{logEta}};
        break;
    case TFluidModel::power_law:
        fit.parameters = {{logEta - 60, logEta + 60, [](TFluid& f, double v) { f.eta0 = std::exp(v); }},
                          {0.01, 3, [](TFluid& f, double v) { f.n = v; }}};
        fit.starts = {{logEta, std::clamp(slope + 1, 0.01, 3.0)}};
        break;
    case TFluidModel::carreau_yasuda:
        // The second coordinate is η∞ as a fraction of η0 and reads f.eta0, so it relies on
        // FluidOf applying coordinates in index order with η0 first.
        fit.parameters = {{logEta - 30, logEta + 30, [](TFluid& f, double v) { f.eta0 = std::exp(v); }},
                          {0, 0.999, [](TFluid& f, double v) { f.etaInf = v * f.eta0; }},
                          {-30, 30, [](TFluid& f, double v) { f.lambda = std::exp(v); }},
                          {0.01, 1, [](TFluid& f, double v) { f.n = v; }},
                          {std::log(0.1), std::log(10.0), [](TFluid& f, double v) { f.a = std::exp(v); }}};
        for (double l : lambdaStarts) fit.starts.push_back({logEta, 0.001, l, n, std::log(2.0)});
        break;
    case TFluidModel::cross:
        fit.parameters = {{logEta - 30, logEta + 30, [](TFluid& f, double v) { f.eta0 = std::exp(v); }},
                          {0, 0.999, [](TFluid& f, double v) { f.etaInf = v * f.eta0; }},
                          {-30, 30, [](TFluid& f, double v) { f.lambda = std::exp(v); }},
                          {0.05, 1, [](TFluid& f, double v) { f.m = v; }}};
        // m starts at 1 − n, that is at minus the clamped slope.
        for (double l : lambdaStarts) fit.starts.push_back({logEta, 0.001, l, 1 - n});
        break;
    case TFluidModel::herschel_bulkley:
        // The first coordinate has no writer: FluidOf multiplies it by the smallest measured
        // stress to give τ0, so τ0 stays between zero and that stress; the starts try 0, 0.3 and
        // 0.7 of it.
        fit.parameters = {{0, 1, nullptr},  // τ0 as a fraction of the smallest stress measured
                          {std::log(span.typicalStress) - 30, std::log(span.typicalStress) + 30,
                           [](TFluid& f, double v) { f.K = std::exp(v); }},
                          {0.05, 2, [](TFluid& f, double v) { f.n = v; }}};
        for (double fraction : {0.0, 0.3, 0.7})
            fit.starts.push_back({fraction, std::log(span.typicalStress), std::clamp(slope + 1, 0.05, 2.0)});
        break;
    }
    return fit;
}

struct TFitProblem {
    // Borrowed pointers; the points and modelFit must outlive every call, which holds inside
    // FitFluid.
    const std::vector<TRheologyPoint>* points;
    const TModelFit* modelFit;
    TFluid base;
    // The least rate·viscosity over the readings; the yield stress coordinate is scaled by it.
    double smallestStress;
    bool withTemperature;
    double referenceC;

    TFluid FluidOf(const std::vector<double>& x) const
    {
        TFluid fluid = base;
        for (std::size_t i = 0; i < modelFit->parameters.size(); ++i) {
            if (modelFit->parameters[i].apply) modelFit->parameters[i].apply(fluid, x[i]);
        }
        if (fluid.model == TFluidModel::herschel_bulkley) fluid.tau0 = x[0] * smallestStress;
        if (withTemperature) {
            // The activation energy is always the last coordinate, because FitFluid appends it
            // after the model's own coordinates.
            fluid.temperature = model::TTemperatureLaw{model::TTemperatureLaw::TLaw::arrhenius, x.back(), 0, 0, referenceC};
        }
        return fluid;
    }

    double SumOfSquares(const std::vector<double>& x) const
    {
        const TFluid fluid = FluidOf(x);
        double sum = 0;
        for (const TRheologyPoint& p : *points) {
            const double eta = model::Viscosity(fluid, p.shearRate, p.temperatureC.value_or(referenceC));
            const double r = std::log(eta) - std::log(p.viscosity);
            // A non-finite residual, from a zero, negative or NaN viscosity, counts as 1e300, so
            // the search is driven away rather than stopped.
            sum += std::isfinite(r) ? r * r : 1e300;
        }
        return sum;
    }
};

double Objective(const std::vector<double>& x, std::vector<double>&, void* data)
{
    // NLopt callback; the gradient vector is ignored because BOBYQA uses none.
    return static_cast<const TFitProblem*>(data)->SumOfSquares(x);
}

std::vector<double> BestFrom(const TFitProblem& problem, const std::vector<double>& lower,
                             const std::vector<double>& upper, std::vector<std::vector<double>> starts)
{
    std::vector<double> best;
    double bestValue = std::numeric_limits<double>::infinity();
    for (std::vector<double>& x : starts) {
        // BOBYQA needs its start inside the bounds, so each start is clamped first.
        for (std::size_t i = 0; i < x.size(); ++i) x[i] = std::clamp(x[i], lower[i], upper[i]);
        nlopt::opt search(nlopt::LN_BOBYQA, static_cast<unsigned>(x.size()));
        search.set_lower_bounds(lower);
        search.set_upper_bounds(upper);
        search.set_min_objective(Objective, const_cast<TFitProblem*>(&problem));
        search.set_xtol_rel(1e-12);
        search.set_ftol_abs(1e-16);
        search.set_maxeval(20000);
        double value = 0;
        try {
            search.optimize(x, value);
        } catch (const nlopt::roundoff_limited&) {
            // A search stopped by roundoff still leaves a usable x, and its sum is recomputed from
            // that point; any other NLopt exception reaches the caller.
            value = problem.SumOfSquares(x);
        }
        if (value < bestValue) {
            bestValue = value;
            best = x;
        }
    }
    return best;
}

void CheckPoints(const std::vector<TRheologyPoint>& points, std::size_t parameterCount, TFluidModel fluidModel)
{
    std::set<double> rates;
    for (const TRheologyPoint& p : points) rates.insert(p.shearRate);
    // There must be one more distinct rate than parameters: cross, with 4, needs 5, or 6 once the
    // activation energy is added.
    if (rates.size() < parameterCount + 1) {
        throw TFitRefused(std::string(ModelName(fluidModel)) + " has " + std::to_string(parameterCount)
                          + " parameters to fit and needs readings at " + std::to_string(parameterCount + 1)
                          + " or more different shear rates; the data have " + std::to_string(rates.size()) + ".");
    }
}

double RmsErrorPct(const TFitProblem& problem, const TFluid& fluid)
{
    double sum = 0;
    for (const TRheologyPoint& p : *problem.points) {
        const double ratio = model::Viscosity(fluid, p.shearRate, p.temperatureC.value_or(problem.referenceC)) / p.viscosity;
        sum += (ratio - 1) * (ratio - 1);
    }
    // Relative, not logarithmic, error: ratios 1.1 and 0.9 give √(0.02/2) = 10 %.
    return 100 * std::sqrt(sum / problem.points->size());
}

void RefuseRisingViscosity(TFluidModel fluidModel, double slope)
{
    const bool thinningOnly = fluidModel == TFluidModel::carreau_yasuda || fluidModel == TFluidModel::cross;
    // Only Carreau–Yasuda and Cross are refused, and only for a slope above 0.02, so a flat or
    // slightly noisy curve passes.
    if (thinningOnly && slope > 0.02) {
        throw TFitRefused(std::string("The viscosity rises with the shear rate (log-log slope ")
                          + std::to_string(slope) + "); " + ModelName(fluidModel)
                          + " describes shear-thinning fluids only: try power_law.");
    }
}

}  // namespace

TFluidFit FitFluid(const std::vector<TRheologyPoint>& points, TFluidModel fluidModel)
{
    // This check must come first, because SpanOf reads the first reading.
    if (points.empty()) throw TFitRefused("The data hold no readings.");
    std::set<double> temperatures;
    for (const TRheologyPoint& p : points) {
        if (p.temperatureC) temperatures.insert(*p.temperatureC);
    }
    const double slope = LogLogSlope(points);
    RefuseRisingViscosity(fluidModel, slope);
    const TDataSpan span = SpanOf(points);
    TModelFit modelFit = ModelFitOf(fluidModel, span, slope);
    // A single distinct temperature fits no law; readings that lack a temperature do not count as
    // one.
    const bool withTemperature = temperatures.size() > 1;
    if (withTemperature) {
        // Appended after ModelFitOf, so CheckPoints counts it and it ends each vector, where
        // FluidOf reads it.
        modelFit.parameters.push_back({0, 500000, nullptr});  // E, J/mol
        for (auto& start : modelFit.starts) start.push_back(40000);
    }
    CheckPoints(points, modelFit.parameters.size(), fluidModel);

    TFitProblem problem{&points, &modelFit, {}, std::numeric_limits<double>::infinity(), withTemperature,
                        temperatures.empty() ? 25.0 : *temperatures.begin()};
    problem.base.model = fluidModel;
    if (fluidModel == TFluidModel::power_law) problem.base.gamma0 = 1;
    for (const TRheologyPoint& p : points) problem.smallestStress = std::min(problem.smallestStress, p.shearRate * p.viscosity);

    std::vector<double> lower, upper;
    for (const TFitParameter& parameter : modelFit.parameters) {
        lower.push_back(parameter.lower);
        upper.push_back(parameter.upper);
    }
    const std::vector<double> best = BestFrom(problem, lower, upper, modelFit.starts);
    TFluidFit fit{problem.FluidOf(best), 0, static_cast<int>(points.size()), ""};
    fit.rmsErrorPct = RmsErrorPct(problem, fit.fluid);
    if (temperatures.size() == 1) {
        fit.note = "All readings are at one temperature: no temperature law fitted.";
    }
    try {
        // The curve is built only to see whether the model accepts the fluid, and is then
        // discarded.
        model::TFlowCurve(fit.fluid, 1e-8);
    } catch (const model::TInvalidCase& refusal) {
        throw TFitRefused(std::string("The best ") + ModelName(fluidModel) + " fit is not a fluid the die model can use ("
                          + refusal.what() + ").");
    }
    return fit;
}

}  // namespace fluvane
