#pragma once
// Wraps an interval action and changes its pace: the wrapper has the same duration and passes
// ease(t) to the inner action instead of t. t = 0 and t = 1 always pass through unchanged.

#include <engine/actions/ActionInterval.h>
#include <engine/base/Ref.h>

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override { return nullptr; }

    virtual float ease(float t) const = 0;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    ActionEase() = default;

    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
