/*
 * Builds fades to a given opacity, in and out; FadeIn and FadeOut copy by duration alone and are
 * each other's reverse.
 */
#include <engine/actions/FadeActions.h>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

// The opacity is kept as the x of the tween's goal, so it is cast back to a byte here.
FadeTo* FadeTo::clone() const {
    return create(duration_, static_cast<std::uint8_t>(goal().x));
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

ActionInterval* FadeIn::reverse() const {
    return FadeOut::create(duration_);
}

FadeOut* FadeOut::create(float duration) {
    return createAutoreleased<FadeOut>(duration);
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
