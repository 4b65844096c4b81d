#include "study/CasePairs.h"

#include <exception>
#include <memory>

#include "engine/SolveManifold.h"
#include "engine/ManifoldEquations.h"

namespace fluvane {

namespace {

// A case under way: its inputs, a solution of its own and its solve.
struct TLane {
    std::size_t index = 0;
    TAnalysisParameters parameters;
    TIterationHistory history;
    std::unique_ptr<TFlowSolution> solution = std::make_unique<TFlowSolution>();
    std::optional<TManifoldSolve> solve;
};

class TTwoLanes {
public:
    TTwoLanes(const std::stop_token& stop, const std::function<std::optional<std::size_t>()>& nextIndex,
              const std::function<TAnalysisParameters(std::size_t)>& caseAt,
              const std::function<void(std::size_t, TCaseFigures)>& done)
        : stop_(stop), nextIndex_(nextIndex), caseAt_(caseAt), done_(done) {}

    void Run() {
        StartNextCase(first_);
        StartNextCase(second_);
        while ((first_.solve || second_.solve) && !stop_.stop_requested()) {
            if (first_.solve && second_.solve) IterateBoth();
            else IterateAlone(first_.solve ? first_ : second_);
        }
    }

private:
    // Sweeps both together; should either fault, each sweeps again alone and
    // so meets its own fault.
    void IterateBoth() {
        const bool swept = SweepStationsOfTwo(first_.solve->SweepConstants(), first_.solve->Solution(),
                                              second_.solve->SweepConstants(), second_.solve->Solution());
        for (TLane* lane : {&first_, &second_}) {
            const bool goesOn = Advance(*lane, [&] {
                if (!swept) lane->solve->SweepStations();
                lane->solve->FinishIteration();
            });
            if (!goesOn) StartNextCase(*lane);
        }
    }

    void IterateAlone(TLane& lane) {
        if (!Advance(lane, [&] { lane.solve->Iterate(); })) StartNextCase(lane);
    }

    // The next case that gets past its first guess; the others end at once.
    void StartNextCase(TLane& lane) {
        while (const std::optional<std::size_t> index = nextIndex_()) {
            lane.index = *index;
            lane.parameters = caseAt_(*index);
            *lane.solution = TFlowSolution{};
            if (Advance(lane, [&] { lane.solve.emplace(lane.parameters, *lane.solution, &lane.history); })) return;
        }
    }

    // One part of the lane's solve. Returns whether the case goes on; when it
    // has ended, in an error or with its outcome, its figures are handed on
    // and the lane takes the next case.
    template <class Part>
    bool Advance(TLane& lane, Part part) {
        std::optional<TCaseFigures> figures;
        try {
            part();
            if (lane.solve->Finished()) {
                figures = FiguresOfSolve(*lane.solution, lane.solve->Outcome(), lane.history.sweepCount);
            }
        } catch (const std::exception& error) {
            figures = FiguresOfError(error);
        }
        if (!figures) return true;
        lane.solve.reset();
        done_(lane.index, std::move(*figures));
        return false;
    }

    const std::stop_token& stop_;
    const std::function<std::optional<std::size_t>()>& nextIndex_;
    const std::function<TAnalysisParameters(std::size_t)>& caseAt_;
    const std::function<void(std::size_t, TCaseFigures)>& done_;
    TLane first_, second_;
};

}  // namespace

void SolveCasesTwoAtATime(const std::stop_token& stop, const std::function<std::optional<std::size_t>()>& nextIndex,
                          const std::function<TAnalysisParameters(std::size_t)>& caseAt,
                          const std::function<void(std::size_t index, TCaseFigures figures)>& done) {
    TTwoLanes(stop, nextIndex, caseAt, done).Run();
}

}  // namespace fluvane
