/*
 * Gives an inner action a progress that grows or levels off exponentially. Each class picks one
 * curve from the ease namespace and passes its own kind, or the opposite kind, to the copy it
 * builds around a cloned or reversed inner action.
 */
#include <engine/actions/EaseCurves.h>
#include <engine/actions/EaseExponential.h>

namespace engine {

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialIn>(action);
}
float EaseExponentialIn::ease(float t) const {
    return ease::exponentialIn(t);
}
EaseExponentialIn* EaseExponentialIn::clone() const {
    return create(inner_->clone());
}
// The Out curve is the In curve turned by half a circle around (0.5, 0.5), so pairing it with the
// reversed inner action retraces the motion. Null from the inner action is passed on.
ActionEase* EaseExponentialIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialOut::create(back) : nullptr;
}

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialOut>(action);
}
float EaseExponentialOut::ease(float t) const {
    return ease::exponentialOut(t);
}
EaseExponentialOut* EaseExponentialOut::clone() const {
    return create(inner_->clone());
}
ActionEase* EaseExponentialOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseExponentialIn::create(back) : nullptr;
}

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseExponentialInOut>(action);
}
float EaseExponentialInOut::ease(float t) const {
    return ease::exponentialInOut(t);
}
EaseExponentialInOut* EaseExponentialInOut::clone() const {
    return create(inner_->clone());
}
// Keeps its own curve, because the two halves already mirror each other.
EaseExponentialInOut* EaseExponentialInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace engine
