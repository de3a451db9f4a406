#pragma once
// Back eases: they pull back a little before going (in) or overshoot and settle (out). Overshoot
// 1.70158, and 1.70158 * 1.525 for in-out.

#include <engine/actions/ActionEase.h>

namespace engine {

class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackIn* clone() const override;
    ActionEase* reverse() const override;  // EaseBackOut
};

class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackOut* clone() const override;
    ActionEase* reverse() const override;  // EaseBackIn
};

class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackInOut* clone() const override;
    EaseBackInOut* reverse() const override;
};

}  // namespace engine
