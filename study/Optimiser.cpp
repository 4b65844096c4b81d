#include "study/Optimiser.h"

#include <nlopt.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

#include "study/DesignRule.h"
#include "engine/FlowSolution.h"

namespace fluvane {

namespace {

// The searches work in the unit box: every input scaled to 0 … 1, so that one
// step length and one tolerance suit inputs of any size.
constexpr double kInitialStep = 0.1;
constexpr double kStepTolerance = 1e-5;

int SolveBudgetPerStart(const TOptimiseProblem& problem) {
    if (problem.solvesPerStart > 0) return problem.solvesPerStart;
    return 40 + 40 * static_cast<int>(problem.axes.size());
}

std::vector<double> ClampedValues(const TOptimiseProblem& problem, const TAnalysisParameters& parameters) {
    std::vector<double> values;
    for (const TBoundsAxis& axis : problem.axes) {
        values.push_back(std::clamp(parameters.*kParameterFields[axis.parameter], axis.low, axis.high));
    }
    return values;
}

std::optional<std::vector<double>> DesignStart(const TOptimiseProblem& problem) {
    const TUniformFlowDesign design = DesignUniformFlow(problem.base);
    if (!design.exists) return std::nullopt;
    std::vector<double> values = ClampedValues(problem, problem.base);
    bool setsAnInput = false;
    for (std::size_t k = 0; k < problem.axes.size(); ++k) {
        const TBoundsAxis& axis = problem.axes[k];
        const auto field = kParameterFields[axis.parameter];
        double designed = 0;
        if (field == &TAnalysisParameters::taperFactor) designed = design.taperFactor;
        else if (field == &TAnalysisParameters::endSlotLength) designed = design.endSlotLength;
        else continue;
        if (designed < axis.low || designed > axis.high) return std::nullopt;
        values[k] = designed;
        setsAnInput = true;
    }
    if (!setsAnInput) return std::nullopt;
    return values;
}

// The base case with the chosen inputs set to the values, in the order of the axes.
TAnalysisParameters CaseWithValues(const TOptimiseProblem& problem, const std::vector<double>& values) {
    TAnalysisParameters parameters = problem.base;
    for (std::size_t k = 0; k < values.size(); ++k) {
        parameters.*kParameterFields[problem.axes[k].parameter] = values[k];
    }
    return parameters;
}

std::vector<double> ToUnit(const TOptimiseProblem& problem, const std::vector<double>& values) {
    std::vector<double> unit;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const TBoundsAxis& axis = problem.axes[k];
        unit.push_back((values[k] - axis.low) / (axis.high - axis.low));
    }
    return unit;
}

std::vector<double> FromUnit(const TOptimiseProblem& problem, const double* unit) {
    std::vector<double> values;
    for (std::size_t k = 0; k < problem.axes.size(); ++k) {
        const TBoundsAxis& axis = problem.axes[k];
        values.push_back(std::clamp(axis.low + unit[k] * (axis.high - axis.low), axis.low, axis.high));
    }
    return values;
}

// The best feasible case one search met; the first of equals stays.
struct TBestCase {
    bool found = false;
    std::vector<double> values;
    TCaseFigures figures;

    void Offer(const std::vector<double>& candidate, const TCaseFigures& candidateFigures) {
        if (found && !(candidateFigures.uniformity > figures.uniformity)) return;
        found = true;
        values = candidate;
        figures = candidateFigures;
    }
};

// The converged case of lowest entrance pressure one search met; the first of equals stays.
struct TLowestPressureCase {
    bool found = false;
    std::vector<double> values;
    TCaseFigures figures;

    void Offer(const std::vector<double>& candidate, const TCaseFigures& candidateFigures) {
        if (found && !(candidateFigures.entrancePressure < figures.entrancePressure)) return;
        found = true;
        values = candidate;
        figures = candidateFigures;
    }
};

struct TSearchOutcome {
    TBestCase best;
    TLowestPressureCase lowestPressure;
};

// One local search. The objective is the uniformity; a case beyond the pressure
// cap is a violated constraint, and a case that gave up or failed scores below
// every case met so far, so the search turns away from it.
class TLocalSearch {
public:
    TLocalSearch(const TOptimiseProblem& problem, const TStudyOptions& options, std::atomic<int>& solveCounter,
                 const std::function<void()>& onSolve)
        : problem_(problem), options_(options), solveCounter_(solveCounter), onSolve_(onSolve) {}

    TSearchOutcome Run(const std::vector<double>& start) {
        const unsigned dimension = static_cast<unsigned>(problem_.axes.size());
        // BOBYQA models the objective with quadratics within the bounds; it takes
        // no constraints, so COBYLA searches under a pressure cap.
        const bool capped = problem_.maxEntrancePressure.has_value();
        const nlopt::algorithm algorithm = capped ? nlopt::LN_COBYLA : nlopt::LN_BOBYQA;
        nlopt::opt search(algorithm, dimension);
        search.set_lower_bounds(std::vector<double>(dimension, 0.0));
        search.set_upper_bounds(std::vector<double>(dimension, 1.0));
        search.set_initial_step(kInitialStep);
        search.set_xtol_abs(kStepTolerance);
        search.set_maxeval(SolveBudgetPerStart(problem_));
        search.set_max_objective(&TLocalSearch::Objective, this);
        if (capped) search.add_inequality_constraint(&TLocalSearch::PressureExcess, this, 0.0);
        search_ = &search;

        std::vector<double> x = ToUnit(problem_, start);
        double value = 0;
        try {
            search.optimize(x, value);
        } catch (const std::exception&) {
            // A search that ends early (rounding limit, stop request) keeps what it found.
        }
        return {best_, lowestPressure_};
    }

private:
    static double Objective(unsigned, const double* x, double*, void* data) {
        TLocalSearch& self = *static_cast<TLocalSearch*>(data);
        const TCaseFigures& f = self.FiguresAt(x);
        if (f.outcome != CaseOutcome::Converged) return self.lowestUniformity_ - 1;
        return f.uniformity;
    }

    // Entrance pressure over the cap, relative to the cap: ≤ 0 is feasible.
    static double PressureExcess(unsigned, const double* x, double*, void* data) {
        TLocalSearch& self = *static_cast<TLocalSearch*>(data);
        const TCaseFigures& f = self.FiguresAt(x);
        if (f.outcome != CaseOutcome::Converged) return 1;
        return f.entrancePressure / *self.problem_.maxEntrancePressure - 1;
    }

    // The objective and the constraint ask about the same point one after the
    // other; it is solved once.
    const TCaseFigures& FiguresAt(const double* x) {
        std::vector<double> values = FromUnit(problem_, x);
        if (hasLast_ && values == lastValues_) return lastFigures_;
        if (options_.stop.stop_requested()) {
            search_->force_stop();
            return notRun_;
        }

        lastFigures_ = SolveCase(CaseWithValues(problem_, values), workspace_);
        lastValues_ = std::move(values);
        hasLast_ = true;
        ++solveCounter_;
        if (onSolve_) onSolve_();

        if (lastFigures_.outcome == CaseOutcome::Converged) {
            lowestUniformity_ = std::min(lowestUniformity_, lastFigures_.uniformity);
            lowestPressure_.Offer(lastValues_, lastFigures_);
            if (!problem_.maxEntrancePressure || lastFigures_.entrancePressure <= *problem_.maxEntrancePressure) {
                best_.Offer(lastValues_, lastFigures_);
            }
        }
        return lastFigures_;
    }

    const TOptimiseProblem& problem_;
    const TStudyOptions& options_;
    std::atomic<int>& solveCounter_;
    const std::function<void()>& onSolve_;
    nlopt::opt* search_ = nullptr;
    TFlowSolution workspace_;
    bool hasLast_ = false;
    std::vector<double> lastValues_;
    TCaseFigures lastFigures_;
    const TCaseFigures notRun_;
    double lowestUniformity_ = 0;
    TBestCase best_;
    TLowestPressureCase lowestPressure_;
};

}  // namespace

std::vector<std::vector<double>> StartingPoints(const TOptimiseProblem& problem) {
    std::vector<std::vector<double>> starts;
    auto add = [&starts](std::vector<double> point) {
        if (std::find(starts.begin(), starts.end(), point) == starts.end()) starts.push_back(std::move(point));
    };
    if (std::optional<std::vector<double>> design = DesignStart(problem)) add(*design);
    std::vector<double> centre;
    for (const TBoundsAxis& axis : problem.axes) centre.push_back(axis.low + (axis.high - axis.low) / 2);
    add(centre);
    add(ClampedValues(problem, problem.base));
    return starts;
}

TOptimiseResult Optimise(const TOptimiseProblem& problem, const TStudyOptions& options) {
    const std::vector<std::vector<double>> starts = StartingPoints(problem);
    std::vector<TSearchOutcome> outcomes(starts.size());
    std::atomic<int> solves{0};

    const std::size_t budget = starts.size() * static_cast<std::size_t>(SolveBudgetPerStart(problem));
    std::mutex progressMutex;
    std::size_t done = 0;
    const std::function<void()> onSolve = [&] {
        if (!options.progress) return;
        const std::lock_guard lock(progressMutex);
        options.progress(++done, budget);
    };

    ForEachIndexInParallel(starts.size(), options.threads, options.stop, [&](std::size_t index) {
        auto search = std::make_unique<TLocalSearch>(problem, options, solves, onSolve);
        outcomes[index] = search->Run(starts[index]);
    });

    TOptimiseResult result;
    result.solves = solves;
    result.starts = static_cast<int>(starts.size());
    TBestCase overall;
    TLowestPressureCase lowestPressure;
    for (const TSearchOutcome& outcome : outcomes) {
        if (outcome.best.found) overall.Offer(outcome.best.values, outcome.best.figures);
        if (outcome.lowestPressure.found)
            lowestPressure.Offer(outcome.lowestPressure.values, outcome.lowestPressure.figures);
    }
    if (lowestPressure.found) {
        result.lowestPressure = CaseWithValues(problem, lowestPressure.values);
        result.lowestPressureFigures = lowestPressure.figures;
    }
    if (!overall.found) return result;
    result.found = true;
    result.best = CaseWithValues(problem, overall.values);
    result.bestFigures = overall.figures;
    return result;
}

}  // namespace fluvane
