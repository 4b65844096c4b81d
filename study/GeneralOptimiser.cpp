#include "study/GeneralOptimiser.h"

#include <nlopt.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

#include "study/GeneralSweep.h"
#include "study/SweepAxes.h"
#include "textfiles/CaseNumbers.h"

namespace fluvane {

namespace {

// As the classic optimiser: the searches work in the unit box, every number
// scaled to 0 … 1, so that one step and one tolerance suit numbers of any size.
constexpr double kInitialStep = 0.1;
constexpr double kStepTolerance = 1e-5;

int SolveBudgetPerStart(const TGeneralOptimiseProblem& problem) {
    if (problem.solvesPerStart > 0) return problem.solvesPerStart;
    return 40 + 40 * static_cast<int>(problem.axes.size());
}

model::TGeneralCase CaseWithValues(const TGeneralOptimiseProblem& problem, const std::vector<double>& values) {
    model::TGeneralCase generalCase = problem.base;
    for (std::size_t k = 0; k < values.size(); ++k) {
        generalCase = WithCaseNumber(generalCase, problem.axes[k].name, values[k]);
    }
    return generalCase;
}

std::vector<double> FromUnit(const TGeneralOptimiseProblem& problem, const double* unit) {
    std::vector<double> values;
    for (std::size_t k = 0; k < problem.axes.size(); ++k) {
        const TNamedBoundsAxis& axis = problem.axes[k];
        values.push_back(std::clamp(axis.low + unit[k] * (axis.high - axis.low), axis.low, axis.high));
    }
    return values;
}

std::vector<double> ToUnit(const TGeneralOptimiseProblem& problem, const std::vector<double>& values) {
    std::vector<double> unit;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const TNamedBoundsAxis& axis = problem.axes[k];
        unit.push_back((values[k] - axis.low) / (axis.high - axis.low));
    }
    return unit;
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

// One local search: the uniformity is the objective, a case beyond the cap a
// violated constraint, and a case without a solution scores below every case
// met so far, so the search turns away from it.
class TLocalSearch {
public:
    TLocalSearch(const TGeneralOptimiseProblem& problem, const TStudyOptions& options, std::atomic<int>& solves,
                 const std::function<void()>& onSolve)
        : problem_(problem), options_(options), solves_(solves), onSolve_(onSolve) {}

    TBestCase Run(const std::vector<double>& start) {
        const unsigned dimension = static_cast<unsigned>(problem_.axes.size());
        const bool capped = problem_.maxEntrancePressure.has_value();
        nlopt::opt search(capped ? nlopt::LN_COBYLA : nlopt::LN_BOBYQA, dimension);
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
        return best_;
    }

private:
    static double Objective(unsigned, const double* x, double*, void* data) {
        TLocalSearch& self = *static_cast<TLocalSearch*>(data);
        const TCaseFigures& f = self.FiguresAt(x);
        if (f.outcome != CaseOutcome::Converged) return self.lowestUniformity_ - 1;
        return f.uniformity;
    }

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
        lastFigures_ = GeneralCaseFigures(CaseWithValues(problem_, values));
        lastValues_ = std::move(values);
        hasLast_ = true;
        ++solves_;
        if (onSolve_) onSolve_();
        if (lastFigures_.outcome == CaseOutcome::Converged) {
            lowestUniformity_ = std::min(lowestUniformity_, lastFigures_.uniformity);
            if (!problem_.maxEntrancePressure || lastFigures_.entrancePressure <= *problem_.maxEntrancePressure) {
                best_.Offer(lastValues_, lastFigures_);
            }
        }
        return lastFigures_;
    }

    const TGeneralOptimiseProblem& problem_;
    const TStudyOptions& options_;
    std::atomic<int>& solves_;
    const std::function<void()>& onSolve_;
    nlopt::opt* search_ = nullptr;
    bool hasLast_ = false;
    std::vector<double> lastValues_;
    TCaseFigures lastFigures_;
    const TCaseFigures notRun_;
    double lowestUniformity_ = 0;
    TBestCase best_;
};

// The centre of the bounds and the case's own values clamped to them, once each.
std::vector<std::vector<double>> StartingPoints(const TGeneralOptimiseProblem& problem) {
    std::vector<double> centre, own;
    for (const TNamedBoundsAxis& axis : problem.axes) {
        centre.push_back(axis.low + (axis.high - axis.low) / 2);
        own.push_back(std::clamp(CaseNumber(problem.base, axis.name), axis.low, axis.high));
    }
    if (own == centre) return {centre};
    return {centre, own};
}

}  // namespace

TNamedBoundsAxis ParseNamedBoundsAxis(std::string_view axisText) {
    const std::string where = "\"" + std::string(axisText) + "\"";
    const std::size_t equals = axisText.find('=');
    const std::size_t colon = axisText.find(':', equals == std::string_view::npos ? 0 : equals);
    if (equals == std::string_view::npos || equals == 0 || colon == std::string_view::npos ||
        axisText.find(':', colon + 1) != std::string_view::npos) {
        throw EStudyInputError(where + " is not of the form NAME=LOW:HIGH");
    }
    TNamedBoundsAxis axis{std::string(axisText.substr(0, equals)),
                          ParseStudyNumber(axisText.substr(equals + 1, colon - equals - 1), where),
                          ParseStudyNumber(axisText.substr(colon + 1), where)};
    if (!(axis.low < axis.high)) throw EStudyInputError("LOW must be less than HIGH in " + where);
    return axis;
}

void CheckGeneralBoundsAxes(const TGeneralOptimiseProblem& problem) {
    std::set<std::string> seen;
    for (const TNamedBoundsAxis& axis : problem.axes) {
        if (!seen.insert(axis.name).second) throw EStudyInputError("\"" + axis.name + "\" is given more than once");
        CaseNumber(problem.base, axis.name);
    }
}

TGeneralOptimiseResult OptimiseGeneral(const TGeneralOptimiseProblem& problem, const TStudyOptions& options) {
    const std::vector<std::vector<double>> starts = StartingPoints(problem);
    std::vector<TBestCase> bests(starts.size());
    std::atomic<int> solves{0};
    const std::size_t budget = starts.size() * static_cast<std::size_t>(SolveBudgetPerStart(problem));
    std::mutex progressMutex;
    std::size_t done = 0;
    const std::function<void()> onSolve = [&] {
        if (!options.progress) return;
        const std::lock_guard lock(progressMutex);
        options.progress(++done, budget);
    };
    ForEachIndexInParallel(starts.size(), options, [&](std::size_t index) {
        TLocalSearch search(problem, options, solves, onSolve);
        bests[index] = search.Run(starts[index]);
    });

    TGeneralOptimiseResult result;
    result.solves = solves;
    result.starts = static_cast<int>(starts.size());
    TBestCase overall;
    for (const TBestCase& best : bests) {
        if (best.found) overall.Offer(best.values, best.figures);
    }
    if (!overall.found) return result;
    result.found = true;
    result.bestValues = overall.values;
    result.best = CaseWithValues(problem, overall.values);
    result.bestFigures = overall.figures;
    return result;
}

}  // namespace fluvane
