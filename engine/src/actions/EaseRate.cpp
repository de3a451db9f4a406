/*
 * Eases an inner action by a power of its progress. The shared base stores the rate, which the In,
 * Out and InOut classes hand to their curve and to the copies they build. A rate of 1 leaves
 * progress linear in all three.
 */
#include <engine/actions/EaseCurves.h>
#include <engine/actions/EaseRate.h>

namespace engine {

bool EaseRateAction::init(ActionInterval* action, float rate) {
    rate_ = rate;
    return ActionEase::init(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseIn>(action, rate);
}
float EaseIn::ease(float t) const {
    return ease::rateIn(t, rate_);
}
EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}
// The rate goes over unchanged because rateOut takes the reciprocal itself; inverting it here too
// would cancel that out.
ActionEase* EaseIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseOut::create(back, rate_) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseOut>(action, rate);
}
float EaseOut::ease(float t) const {
    return ease::rateOut(t, rate_);
}
EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}
ActionEase* EaseOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseIn::create(back, rate_) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return createAutoreleased<EaseInOut>(action, rate);
}
float EaseInOut::ease(float t) const {
    return ease::rateInOut(t, rate_);
}
EaseInOut* EaseInOut::clone() const {
    return create(inner_->clone(), rate_);
}
// InOut curves are symmetric about the midpoint, so only the inner action changes.
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, rate_) : nullptr;
}

}  // namespace engine
