#pragma once
// The two ways of receiving touches. Targeted delegates see one touch at a time and claim it by
// returning true from touchBegan; standard delegates see every touch nobody swallowed, as a set.

#include <vector>

namespace engine {

class Touch;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    // True claims the touch: its later phases come here.
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) = 0;
    virtual void touchEnded(Touch* touch) = 0;
    virtual void touchCancelled(Touch* touch) = 0;
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const std::vector<Touch*>& touches) = 0;
    virtual void touchesMoved(const std::vector<Touch*>& touches) = 0;
    virtual void touchesEnded(const std::vector<Touch*>& touches) = 0;
    virtual void touchesCancelled(const std::vector<Touch*>& touches) = 0;
};

}  // namespace engine
