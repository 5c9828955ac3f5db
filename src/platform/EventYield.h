#pragma once
// Yielding to the event queue from inside a long-running handler (clock loops, waits).
#include <functional>

namespace platform {

class EventYield {
public:
    virtual ~EventYield() = default;
    // Runs pending events; when none are pending, waits for one for a short bound (about 10 ms),
    // so a loop built on it never spins a core.
    virtual void Yield() = 0;
};

// A yield that runs a caller-supplied step each pass: tests advance a fake clock or script an action.
class ScriptedYield final : public EventYield {
public:
    explicit ScriptedYield(std::function<void()> step = {}) : Step(std::move(step)) {}
    void Yield() override {
        ++Passes;
        if (Step) Step();
    }
    std::function<void()> Step;
    long Passes = 0;
};

}  // namespace platform
