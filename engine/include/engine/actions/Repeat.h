#pragma once
// Repetition: a fixed number of times, or without end.

#include <engine/actions/Action.h>
#include <engine/actions/ActionInterval.h>
#include <engine/actions/PartKind.h>
#include <engine/base/Ref.h>

namespace engine {

class Sequence;

// Runs the action times times back to back (restarted on the target each time); a step that
// crosses several periods completes each of them.
class Repeat final : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    RefPtr<FiniteTimeAction> inner_;
    PartKind kind_ = PartKind::Other;
    unsigned times_ = 1;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
};

// Never done. When the action ends, the time left over in that step starts the next period, so a
// long step completes every period it covers. A zero-length action runs once per step.
class RepeatForever final : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ActionInterval* getInnerAction() const { return inner_.get(); }
    // Its inner action is a tween or a sequence of tweens: a step runs none of the game's code, so
    // it can neither remove this action nor release its target.
    bool isSelfContained() const { return selfContained_; }
    // The sequence of tweens it repeats, when that is what it repeats: stepping that sequence with
    // Sequence::stepTweensForever is this action's whole step.
    Sequence* getTweenLoop() const;

private:
    RefPtr<ActionInterval> inner_;
    PartKind kind_ = PartKind::Other;
    bool selfContained_ = false;
};

}  // namespace engine
