#pragma once
// Base classes of every action. An action is started on a target, stepped with dt until done, and
// stopped. Finite-time actions map elapsed time to update(t) with t in [0, 1].

#include <engine/base/Ref.h>

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target) { originalTarget_ = target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) { (void)dt; }
    virtual void update(float t) { (void)t; }
    // A fresh, unstarted copy (autoreleased), so one description can run on several nodes.
    virtual Action* clone() const = 0;
    // The action played backwards, where that has a meaning; null otherwise.
    virtual Action* reverse() const { return nullptr; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* t) { target_ = t; }
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;  // not retained: the action manager retains the target
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }

    // Narrowed so that composites can clone and reverse their parts without casts.
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float duration_ = 0;
};

}  // namespace engine
