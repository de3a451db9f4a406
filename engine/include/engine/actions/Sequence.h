#pragma once
// Runs actions one after another. Each part starts when the one before it ends, so it reads the
// target as the previous part left it. A single step may cross several parts: each finished part
// gets update(1) and stop() before the next one starts and takes the rest of the time.
// Parts are left behind in order: time that moves backwards (an overshooting ease) only affects
// the part that is running.

#include <engine/actions/ActionInterval.h>
#include <engine/actions/PartKind.h>
#include <engine/base/NullTerminatedList.h>
#include <engine/base/Ref.h>

#include <vector>

namespace engine {

class TweenAction;

class Sequence final : public ActionInterval {
public:
    // Sequence::create(a, b, c, nullptr): the parts up to the first null. Null when there are none.
    template <class... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(detail::upToNull<FiniteTimeAction>(first, rest...));
    }
    // Null entries are skipped; null when no part is left.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override {
        const float t = advance(dt);
        if (!tweensOnly_) return update(t);
        if (duration_ != thresholdsFor_) cacheThresholds();
        updateTweens(t);
    }
    void update(float t) override;
    Sequence* clone() const override;
    // The reversed parts in reverse order; null when a part cannot be reversed.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return parts_.size(); }
    // Every part is a tween: stepping it runs none of the game's code, so nothing can stop it midway.
    bool isTweensOnly() const { return tweensOnly_; }
    // A sequence of tweens repeated without end on its target: what RepeatForever's step does with
    // it, with the thresholds worked out once rather than at every call. Nothing once stopped.
    void stepTweensForever(float dt);
    FiniteTimeAction* getAction(std::size_t index) const { return parts_[index].action.get(); }

private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start;  // in the sequence's time
        PartKind kind;
    };
    // update() for a sequence of tweens: the same arithmetic, with the parts called directly and
    // without the checks for a callback that stopped the sequence.
    void updateTweens(float t);
    void cacheThresholds();

    // What every frame of a sequence of tweens reads comes first, packed, to keep it to few cache
    // lines. updateTweens' copy of the running part and its start, so that a frame reads neither the
    // part list nor anything but the tween itself; null until it looks the part up again.
    bool runningLast_ = false;
    bool runningStarted_ = false;
    bool tweensOnly_ = false;
    // Worked out from the duration they were cached for: setDuration() may change it.
    float thresholdsFor_ = -1;
    TweenAction* runningTween_ = nullptr;
    double runningStart_ = 0;
    double tolerance_ = 0;
    double doneAt_ = 0;        // the elapsed time at which the sequence is done
    std::size_t running_ = 0;  // the first part not finished yet
    std::vector<Part> parts_;
};

}  // namespace engine
