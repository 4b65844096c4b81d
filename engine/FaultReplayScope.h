#pragma once
// How a step of the engine names its operation-by-operation evaluation. The
// step computes at full speed and looks at the status flags only now and then;
// when they show a fault, ThrowArithmeticFault runs the replay of the outermost
// step under way, which repeats its arithmetic from the step's own inputs with
// a look at the flags after every operation (FaultReplay.h) and so throws the
// error of the fault that came first.
//
// A step's inputs must still hold their values when the replay runs: a step
// may overwrite only what it has computed itself.

#include <utility>

namespace fluvane {

struct TActiveFaultReplay {
    void (*run)(const void* replay);
    const void* replay;
};

// The replay of the outermost step under way on this thread; steps called by
// it are covered by it, since it repeats them too.
inline thread_local const TActiveFaultReplay* outermostFaultReplay = nullptr;

template <class Replay>
class TFaultReplayScope {
public:
    explicit TFaultReplayScope(Replay replay) : replay_(std::move(replay)) {
        if (outermostFaultReplay != nullptr) return;
        active_ = {&Run, &replay_};
        outermostFaultReplay = &active_;
        outermost_ = true;
    }
    ~TFaultReplayScope() {
        if (outermost_) outermostFaultReplay = nullptr;
    }
    TFaultReplayScope(const TFaultReplayScope&) = delete;
    TFaultReplayScope& operator=(const TFaultReplayScope&) = delete;

private:
    static void Run(const void* replay) { (*static_cast<const Replay*>(replay))(); }

    Replay replay_;
    TActiveFaultReplay active_{};
    bool outermost_ = false;
};

}  // namespace fluvane
