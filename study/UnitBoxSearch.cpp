/*
 * Runs one NLopt local search per starting point in the unit box, each with a solver of its own,
 * and merges what they keep. Each TLocalSearch maps unit coordinates back to real values. It
 * solves through a one-point cache shared by the objective and the pressure constraint, and
 * records the most uniform case within the cap and the lowest-pressure converged case as it goes.
 * SearchUnitBox runs the searches in parallel, counts solves atomically and reports progress under
 * a mutex. It merges the outcomes in start order, so the result does not hang on thread timing.
 */
#include "study/UnitBoxSearch.h"

#include <nlopt.hpp>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace fluvane {

namespace {

// Both are in unit-box lengths: the first step moves a tenth of each range, and a search ends once
// its steps fall below 1e-5 of a range.
constexpr double kInitialStep = 0.1;
constexpr double kStepTolerance = 1e-5;

std::vector<double> ToUnit(const TUnitBoxProblem& problem, const std::vector<double>& values) {
    std::vector<double> unit;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const TSearchBounds& bounds = problem.bounds[k];
        // Maps low to 0 and high to 1; each bound needs low < high, or this divides by zero.
        unit.push_back((values[k] - bounds.low) / (bounds.high - bounds.low));
    }
    return unit;
}

std::vector<double> FromUnit(const TUnitBoxProblem& problem, const double* unit) {
    std::vector<double> values;
    for (std::size_t k = 0; k < problem.bounds.size(); ++k) {
        const TSearchBounds& bounds = problem.bounds[k];
        // The clamp keeps rounding in low + u·(high − low) from landing just past a bound, such as
        // u = 1 coming out a hair above high.
        values.push_back(std::clamp(bounds.low + unit[k] * (bounds.high - bounds.low), bounds.low, bounds.high));
    }
    return values;
}

// Keeps the case that ranks first by `better`; the first of equals stays.
void Offer(std::optional<TSearchedCase>& kept, const std::vector<double>& values, const TCaseFigures& figures,
           bool (*better)(const TCaseFigures&, const TCaseFigures&)) {
    // better is strict, so an equal case never displaces the kept one; the first offered stays.
    if (kept && !better(figures, kept->figures)) return;
    kept = TSearchedCase{values, figures};
}

bool MoreUniform(const TCaseFigures& a, const TCaseFigures& b) { return a.uniformity > b.uniformity; }
bool LowerPressure(const TCaseFigures& a, const TCaseFigures& b) { return a.entrancePressure < b.entrancePressure; }

struct TSearchOutcome {
    std::optional<TSearchedCase> best;
    std::optional<TSearchedCase> lowestPressure;
};

// One local search. The objective is the uniformity; a case beyond the pressure
// cap is a violated constraint, and a case that gave up or failed scores below
// every case met so far, so the search turns away from it.
class TLocalSearch {
public:
    TLocalSearch(const TUnitBoxProblem& problem, TCaseSolver solver, const TStudyOptions& options,
                 std::atomic<int>& solveCounter, const std::function<void()>& onSolve)
        : problem_(problem), solver_(std::move(solver)), options_(options), solveCounter_(solveCounter),
          onSolve_(onSolve) {}

    TSearchOutcome Run(const std::vector<double>& start) {
        const unsigned dimension = static_cast<unsigned>(problem_.bounds.size());
        // BOBYQA models the objective with quadratics within the bounds; it takes
        // no constraints, so COBYLA searches under a pressure cap.
        const bool capped = problem_.maxEntrancePressure.has_value();
        nlopt::opt search(capped ? nlopt::LN_COBYLA : nlopt::LN_BOBYQA, dimension);
        search.set_lower_bounds(std::vector<double>(dimension, 0.0));
        search.set_upper_bounds(std::vector<double>(dimension, 1.0));
        search.set_initial_step(kInitialStep);
        search.set_xtol_abs(kStepTolerance);
        // The budget counts calls of the objective and the constraint, and a cached point costs no
        // solve.
        search.set_maxeval(SolveBudgetPerStart(problem_));
        // Passing this as the data pointer ties both callbacks to this object; search_ must be set
        // before optimize so that FiguresAt can force a stop.
        search.set_max_objective(&TLocalSearch::Objective, this);
        if (capped) search.add_inequality_constraint(&TLocalSearch::PressureExcess, this, 0.0);
        search_ = &search;

        std::vector<double> x = ToUnit(problem_, start);
        double value = 0;
        try {
            // optimize throws on a forced stop or a rounding limit; outcome_ is filled inside
            // FiguresAt, so it survives the throw, and x and value are not used afterwards.
            search.optimize(x, value);
        } catch (const std::exception&) {
            // A search that ends early (rounding limit, stop request) keeps what it found.
        }
        return outcome_;
    }

private:
    static double Objective(unsigned, const double* x, double*, void* data) {
        TLocalSearch& self = *static_cast<TLocalSearch*>(data);
        const TCaseFigures& f = self.FiguresAt(x);
        // A failed case scores one below the lowest converged uniformity seen so far; with none
        // seen yet, lowestUniformity_ is 0 and the case scores −1.
        if (f.outcome != CaseOutcome::Converged) return self.lowestUniformity_ - 1;
        return f.uniformity;
    }

    // Entrance pressure over the cap, relative to the cap: ≤ 0 is feasible.
    static double PressureExcess(unsigned, const double* x, double*, void* data) {
        TLocalSearch& self = *static_cast<TLocalSearch*>(data);
        const TCaseFigures& f = self.FiguresAt(x);
        // A case that did not converge counts as infeasible by a whole cap.
        if (f.outcome != CaseOutcome::Converged) return 1;
        // A pressure of 1.2e5 Pa against a 1e5 Pa cap gives 0.2; 0.9e5 Pa gives −0.1.
        return f.entrancePressure / *self.problem_.maxEntrancePressure - 1;
    }

    // The objective and the constraint ask about the same point one after the
    // other; it is solved once.
    const TCaseFigures& FiguresAt(const double* x) {
        std::vector<double> values = FromUnit(problem_, x);
        // Only the identical clamped point is reused, and FromUnit gives the same values for the
        // same x, so the constraint call after the objective at one point solves nothing.
        if (hasLast_ && values == lastValues_) return lastFigures_;
        if (options_.stop.stop_requested()) {
            // The point is neither solved nor cached; force_stop makes optimize end after this
            // callback, and notRun_ holds default figures.
            search_->force_stop();
            return notRun_;
        }

        lastFigures_ = solver_(values);
        lastValues_ = std::move(values);
        hasLast_ = true;
        // solveCounter_ is shared by every search; onSolve_ drives the shared progress count.
        ++solveCounter_;
        if (onSolve_) onSolve_();

        if (lastFigures_.outcome == CaseOutcome::Converged) {
            // Only converged cases lower this floor, so the penalty in Objective stays below every
            // converged score met so far.
            lowestUniformity_ = std::min(lowestUniformity_, lastFigures_.uniformity);
            // The lowest-pressure case ignores the cap; the best case counts only cases within it,
            // or every converged case when there is no cap.
            Offer(outcome_.lowestPressure, lastValues_, lastFigures_, LowerPressure);
            if (!problem_.maxEntrancePressure || lastFigures_.entrancePressure <= *problem_.maxEntrancePressure) {
                Offer(outcome_.best, lastValues_, lastFigures_, MoreUniform);
            }
        }
        return lastFigures_;
    }

    const TUnitBoxProblem& problem_;
    TCaseSolver solver_;
    const TStudyOptions& options_;
    std::atomic<int>& solveCounter_;
    const std::function<void()>& onSolve_;
    // Valid only during Run, where it points at that call's local nlopt::opt.
    nlopt::opt* search_ = nullptr;
    bool hasLast_ = false;
    std::vector<double> lastValues_;
    TCaseFigures lastFigures_;
    const TCaseFigures notRun_;
    double lowestUniformity_ = 0;
    TSearchOutcome outcome_;
};

}  // namespace

int SolveBudgetPerStart(const TUnitBoxProblem& problem) {
    if (problem.solvesPerStart > 0) return problem.solvesPerStart;
    // Two bounds, for example, give 40 + 40·2 = 120 solves per start.
    return 40 + 40 * static_cast<int>(problem.bounds.size());
}

TUnitBoxResult SearchUnitBox(const TUnitBoxProblem& problem, const std::vector<std::vector<double>>& starts,
                             const std::function<TCaseSolver()>& newSolver, const TStudyOptions& options) {
    std::vector<TSearchOutcome> outcomes(starts.size());
    std::atomic<int> solves{0};

    // The progress total assumes every search spends its whole budget; a search that ends sooner
    // leaves done below budget.
    const std::size_t budget = starts.size() * static_cast<std::size_t>(SolveBudgetPerStart(problem));
    std::mutex progressMutex;
    std::size_t done = 0;
    const std::function<void()> onSolve = [&] {
        if (!options.progress) return;
        // The lock keeps ++done and the callback together, so the callback sees counts in
        // increasing order from every worker.
        const std::lock_guard lock(progressMutex);
        options.progress(++done, budget);
    };

    ForEachIndexInParallel(starts.size(), options, [&](std::size_t index) {
        // Each search takes a fresh solver from newSolver and runs it only on its own worker.
        auto search = std::make_unique<TLocalSearch>(problem, newSolver(), options, solves, onSolve);
        // Each index writes only its own slot of outcomes, so the slots need no lock.
        outcomes[index] = search->Run(starts[index]);
    });

    TUnitBoxResult result;
    result.solves = solves;
    result.starts = static_cast<int>(starts.size());
    // Merging in start order with strict comparisons gives ties to the lowest start index,
    // whatever the number of threads.
    for (const TSearchOutcome& outcome : outcomes) {
        if (outcome.best) Offer(result.best, outcome.best->values, outcome.best->figures, MoreUniform);
        if (outcome.lowestPressure)
            Offer(result.lowestPressure, outcome.lowestPressure->values, outcome.lowestPressure->figures,
                  LowerPressure);
    }
    return result;
}

}  // namespace fluvane
