/*
 * Wraps an inner action and bends its progress with curves that leave the 0 to 1 range: the In
 * form dips below 0 after the start, the Out form passes 1 before the end, and InOut does both.
 * The formulas live in the ease namespace; the classes here pick one and pair it with its opposite
 * for reversal.
 */
#include <engine/actions/EaseBack.h>
#include <engine/actions/EaseCurves.h>

namespace engine {

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createAutoreleased<EaseBackIn>(action);
}
float EaseBackIn::ease(float t) const {
    return ease::backIn(t);
}
EaseBackIn* EaseBackIn::clone() const {
    return create(inner_->clone());
}
// backOut(t) equals 1 - backIn(1 - t), so the reversed inner action under the opposite curve
// retraces the motion. A null inner reverse makes this null too.
ActionEase* EaseBackIn::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackOut::create(back) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackOut>(action);
}
float EaseBackOut::ease(float t) const {
    return ease::backOut(t);
}
EaseBackOut* EaseBackOut::clone() const {
    return create(inner_->clone());
}
ActionEase* EaseBackOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? EaseBackIn::create(back) : nullptr;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return createAutoreleased<EaseBackInOut>(action);
}
float EaseBackInOut::ease(float t) const {
    return ease::backInOut(t);
}
EaseBackInOut* EaseBackInOut::clone() const {
    return create(inner_->clone());
}
// The curve is symmetric about its midpoint, so it serves as its own opposite.
EaseBackInOut* EaseBackInOut::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

}  // namespace engine
