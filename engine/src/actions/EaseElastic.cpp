/*
 * Gives an inner action a springy progress that swings around its start, its end or, for InOut,
 * around the middle of the run. The period sets the length of one swing; init checks it once, and
 * ease, clone and reverse then use the stored value. The curves themselves come from the ease
 * namespace.
 */
#include <engine/actions/EaseCurves.h>
#include <engine/actions/EaseElastic.h>

namespace engine {

EaseElastic* EaseElastic::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElastic>(action, period);
}
bool EaseElastic::init(ActionInterval* action, float period) {
    // A zero, negative or NaN period fails this test and takes the default, which keeps the curves
    // from dividing by zero.
    period_ = period > 0 ? period : ease::kElasticPeriod;
    return ActionEase::init(action);
}
// The inner action is cloned as well, so the copy doesn't share the state of a run with this one.
EaseElastic* EaseElastic::clone() const {
    return create(inner_->clone(), period_);
}
EaseElastic* EaseElastic::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, period_) : nullptr;
}

EaseElasticIn* EaseElasticIn::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticIn>(action, period);
}
float EaseElasticIn::ease(float t) const {
    return ease::elasticIn(t, period_);
}
EaseElasticIn* EaseElasticIn::clone() const {
    return create(inner_->clone(), period_);
}
// elasticOut(t) equals 1 - elasticIn(1 - t) for the same period, so the period has to be passed on
// for the reversed motion to match. A null inner reverse gives null.
EaseElastic* EaseElasticIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticOut::create(back, period_) : nullptr;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticOut>(action, period);
}
float EaseElasticOut::ease(float t) const {
    return ease::elasticOut(t, period_);
}
EaseElasticOut* EaseElasticOut::clone() const {
    return create(inner_->clone(), period_);
}
EaseElastic* EaseElasticOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseElasticIn::create(back, period_) : nullptr;
}

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* action, float period) {
    return createAutoreleased<EaseElasticInOut>(action, period);
}
float EaseElasticInOut::ease(float t) const {
    return ease::elasticInOut(t, period_);
}
EaseElasticInOut* EaseElasticInOut::clone() const {
    return create(inner_->clone(), period_);
}
EaseElasticInOut* EaseElasticInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, period_) : nullptr;
}

}  // namespace engine
