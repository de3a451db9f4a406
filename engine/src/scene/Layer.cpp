/*
 * A node, as large as the window by default, that receives touches, keys and accelerometer
 * readings only between onEnter and onExit. For each input it keeps what is wanted and what is
 * registered, and the sync methods call a dispatcher only when the two differ. Setters can
 * therefore come before or after entering and be repeated freely. A change of touch mode or
 * priority while registered drops the registration and lets the sync make a new one.
 */
#include <engine/base/Director.h>
#include <engine/input/AccelerometerDispatcher.h>
#include <engine/input/KeypadDispatcher.h>
#include <engine/input/TouchDispatcher.h>
#include <engine/scene/Layer.h>

namespace engine {

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

bool Layer::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    setCascadeOpacityEnabled(true);
    return true;
}

Layer::~Layer() {
    // Normally onExit has unregistered already; this covers a layer freed while still registered.
    Director* director = Director::getInstanceIfExists();
    // Without a director there are no dispatchers left to leave.
    if (!director) return;
    if (touchRegistered_) unregisterTouch();
    if (keypadRegistered_) director->keypadDispatcher().removeDelegate(this);
    if (accelerometerRegistered_) director->accelerometerDispatcher().removeDelegate(this);
}

void Layer::onEnter() {
    // Register before the children enter: among equal priorities the later registration goes
    // first, so children (drawn on top) get touches before their parent.
    inputActive_ = true;
    syncTouchRegistration();
    Node::onEnter();
    syncKeypadRegistration();
    syncAccelerometerRegistration();
}

void Layer::onExit() {
    // With this false each sync can only unregister. The enabled flags stay, so the next onEnter
    // registers the same inputs again.
    inputActive_ = false;
    syncTouchRegistration();
    syncKeypadRegistration();
    syncAccelerometerRegistration();
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    // Before the layer has entered this only stores the wish, and onEnter acts on it.
    touchEnabled_ = enabled;
    syncTouchRegistration();
}

void Layer::setTouchMode(TouchMode mode) {
    if (mode == touchMode_) return;
    touchMode_ = mode;
    // Removal goes by registeredMode_, which still holds the old mode although touchMode_ has just
    // changed.
    if (touchRegistered_) unregisterTouch();
    syncTouchRegistration();
}

void Layer::setTouchPriority(int priority) {
    if (priority == touchPriority_) return;
    touchPriority_ = priority;
    // The dispatcher is given the priority only on registration, so a new one needs a new
    // registration. That also makes the layer the latest among equal priorities.
    if (touchRegistered_) unregisterTouch();
    syncTouchRegistration();
}

void Layer::setSwallowsTouches(bool swallows) {
    if (swallows == swallowsTouches_) return;
    swallowsTouches_ = swallows;
    // Only a one-by-one registration carries the swallow flag, so a standard one can stay as it
    // is.
    if (touchRegistered_ && registeredMode_ == TouchMode::OneByOne) unregisterTouch();
    syncTouchRegistration();
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    syncKeypadRegistration();
}

void Layer::setAccelerometerEnabled(bool enabled) {
    accelerometerEnabled_ = enabled;
    syncAccelerometerRegistration();
}

void Layer::syncTouchRegistration() {
    const bool wanted = inputActive_ && touchEnabled_;
    // Makes repeated calls harmless: the layer is not added twice, nor removed when it was not
    // registered.
    if (wanted == touchRegistered_) return;
    if (!wanted) {
        unregisterTouch();
        return;
    }
    TouchDispatcher& dispatcher = Director::getInstance()->touchDispatcher();
    if (touchMode_ == TouchMode::OneByOne) {
        dispatcher.addTargetedDelegate(this, touchPriority_, swallowsTouches_);
    } else {
        dispatcher.addStandardDelegate(this, touchPriority_);
    }
    // Kept apart from touchMode_, which may change before the layer is unregistered.
    registeredMode_ = touchMode_;
    touchRegistered_ = true;
}

void Layer::unregisterTouch() {
    // Cleared first, so touchRegistrationDropped already finds the layer unregistered.
    touchRegistered_ = false;
    if (Director* director = Director::getInstanceIfExists()) {
        if (registeredMode_ == TouchMode::OneByOne) {
            // The layer is a delegate of both kinds, so the cast picks the one it was registered
            // as.
            director->touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        } else {
            director->touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
        }
    }
    touchRegistrationDropped();
}

void Layer::syncKeypadRegistration() {
    const bool wanted = inputActive_ && keypadEnabled_;
    if (wanted == keypadRegistered_) return;
    keypadRegistered_ = wanted;
    KeypadDispatcher& dispatcher = Director::getInstance()->keypadDispatcher();
    if (wanted) {
        dispatcher.addDelegate(this);
    } else {
        dispatcher.removeDelegate(this);
    }
}

void Layer::syncAccelerometerRegistration() {
    const bool wanted = inputActive_ && accelerometerEnabled_;
    if (wanted == accelerometerRegistered_) return;
    accelerometerRegistered_ = wanted;
    AccelerometerDispatcher& dispatcher = Director::getInstance()->accelerometerDispatcher();
    if (wanted) {
        dispatcher.addDelegate(this);
    } else {
        dispatcher.removeDelegate(this);
    }
}

}  // namespace engine
