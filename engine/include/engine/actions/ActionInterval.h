#pragma once
// Actions that take time. Each step adds dt to the elapsed time and calls update(t) with
// t = elapsed / duration, capped at 1; the action is done once the whole duration has passed.

#include <engine/actions/Action.h>

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    // An empty timed action: a pause inside a sequence.
    static ActionInterval* create(float duration);

    bool initWithDuration(float duration);

    // Elapsed time is kept in double so that n steps of duration / n add up to the full duration.
    double getElapsed() const { return elapsed_; }
    bool isDone() const override {
        return stepped_ && elapsed_ >= static_cast<double>(duration_) - boundaryTolerance(duration_);
    }
    void startWithTarget(Node* target) override;
    void step(float dt) override { update(advance(dt)); }

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    // Times closer than this to a boundary count as having reached it: float durations and dts are
    // rounded, and a frame must not be lost to that rounding.
    static double boundaryTolerance(double duration) { return 1e-6 * (duration > 1 ? duration : 1); }

protected:
    ActionInterval() = default;
    // Adds dt to the elapsed time and gives the t that step passes to update.
    float advance(float dt) {
        stepped_ = true;
        elapsed_ += dt > 0 ? dt : 0.0f;
        const double duration = duration_;
        if (duration > 0 && elapsed_ < duration - boundaryTolerance(duration))
            return static_cast<float>(elapsed_ / duration);
        return 1;
    }

    double elapsed_ = 0;
    bool stepped_ = false;  // a zero duration is done only after its first step
};

}  // namespace engine
