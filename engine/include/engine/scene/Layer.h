#pragma once
// A full-window node that can take input. It sits at the origin and scales about its centre. Input
// reaches a layer only while it runs and has that input enabled; game screens subclass it and
// override the handlers they need.

#include <engine/input/Acceleration.h>
#include <engine/input/KeypadDelegate.h>
#include <engine/input/TouchDelegate.h>
#include <engine/scene/Node.h>

#include <vector>

namespace engine {

class Layer : public Node,
              public TargetedTouchDelegate,
              public StandardTouchDelegate,
              public KeypadDelegate,
              public AccelerometerDelegate {
public:
    // AllAtOnce: the touch set handlers (standard); OneByOne: touchBegan and friends (targeted).
    enum class TouchMode { AllAtOnce, OneByOne };

    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode mode);
    TouchMode getTouchMode() const { return touchMode_; }
    // Lower values get touches first.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // One-by-one mode only: a claimed touch reaches no one after this layer.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerometerEnabled_; }

    // --- handlers; the defaults ignore the input
    void touchesBegan(const std::vector<Touch*>& touches) override { (void)touches; }
    void touchesMoved(const std::vector<Touch*>& touches) override { (void)touches; }
    void touchesEnded(const std::vector<Touch*>& touches) override { (void)touches; }
    void touchesCancelled(const std::vector<Touch*>& touches) override { (void)touches; }
    bool touchBegan(Touch* touch) override {
        (void)touch;
        return false;
    }
    void touchMoved(Touch* touch) override { (void)touch; }
    void touchEnded(Touch* touch) override { (void)touch; }
    void touchCancelled(Touch* touch) override { (void)touch; }
    void keyBackClicked() override {}
    void keyMenuClicked() override {}
    void didAccelerate(const Acceleration& acceleration) override { (void)acceleration; }

protected:
    Layer() = default;
    ~Layer() override;
    // Called when the touch registration goes away (disabled, re-prioritised, leaving): touches
    // claimed so far will not come back, so anything tracking them should let go.
    virtual void touchRegistrationDropped() {}
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    // Brings each registration in line with "running and enabled".
    void syncTouchRegistration();
    void syncKeypadRegistration();
    void syncAccelerometerRegistration();
    void unregisterTouch();

    bool touchEnabled_ = false;
    TouchMode touchMode_ = TouchMode::AllAtOnce;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool keypadEnabled_ = false;
    bool accelerometerEnabled_ = false;

    // Set from the start of onEnter to the start of onExit: input follows it, not isRunning(), so
    // that touch registration can happen before the children enter.
    bool inputActive_ = false;
    // What is registered right now, so that leaving and the destructor undo exactly that.
    bool touchRegistered_ = false;
    TouchMode registeredMode_ = TouchMode::AllAtOnce;
    bool keypadRegistered_ = false;
    bool accelerometerRegistered_ = false;
};

}  // namespace engine
