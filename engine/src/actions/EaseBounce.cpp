/*
 * Gives an inner action a bouncing progress, with the bounces at the start, at the end or at both.
 * The curves come from the ease namespace, and the classes here choose one and rebuild themselves
 * around a cloned or reversed inner action.
 */
#include <engine/actions/EaseBounce.h>
#include <engine/actions/EaseCurves.h>

namespace engine {

EaseBounce* EaseBounce::create(ActionInterval* action) {
    return createAutoreleased<EaseBounce>(action);
}
// The subclasses override this and reverse, since this create would build a plain EaseBounce and
// lose their curve.
EaseBounce* EaseBounce::clone() const {
    return create(inner_->clone());
}
EaseBounce* EaseBounce::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

EaseBounceIn* EaseBounceIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceIn>(action);
}
float EaseBounceIn::ease(float t) const {
    return ease::bounceIn(t);
}
EaseBounceIn* EaseBounceIn::clone() const {
    return create(inner_->clone());
}
// bounceIn(t) is 1 - bounceOut(1 - t), so swapping the curve while reversing the inner action
// plays the same motion backwards. If the inner action returns null, so does this.
EaseBounce* EaseBounceIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBounceOut::create(back) : nullptr;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceOut>(action);
}
float EaseBounceOut::ease(float t) const {
    return ease::bounceOut(t);
}
EaseBounceOut* EaseBounceOut::clone() const {
    return create(inner_->clone());
}
EaseBounce* EaseBounceOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBounceIn::create(back) : nullptr;
}

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBounceInOut>(action);
}
float EaseBounceInOut::ease(float t) const {
    return ease::bounceInOut(t);
}
EaseBounceInOut* EaseBounceInOut::clone() const {
    return create(inner_->clone());
}
EaseBounceInOut* EaseBounceInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace engine
