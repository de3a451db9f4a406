/*
 * Animates a node's opacity. FadeTo reads the current opacity when it starts and blends from there
 * to a given end, while FadeIn and FadeOut compute the value from progress alone and reverse into
 * each other. Results pass through toOpacity before they reach the node.
 */
#include "Lerp.h"

#include <engine/actions/FadeActions.h>
#include <engine/base/ColorBytes.h>
#include <engine/scene/Node.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Overshooting eases can push the value past either end.
std::uint8_t toOpacity(float value) {
    return roundToByte(value);
}
}  // namespace

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start and not at creation, so the fade begins from whatever the node shows by then,
    // also on a later run.
    if (target) start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(toOpacity(detail::lerp(start_, end_, t)));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, end_);
}

FadeIn* FadeIn::create(float duration) {
    return createAutoreleased<FadeIn>(duration);
}

// Starts from 0 whatever the node's opacity was, so a half-visible node jumps to transparent
// first.
void FadeIn::update(float t) {
    if (target_) target_->setOpacity(toOpacity(255 * t));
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

// At t = 0.2 this sets 255 * 0.8 = 204.
void FadeOut::update(float t) {
    if (target_) target_->setOpacity(toOpacity(255 * (1 - t)));
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

ActionInterval* FadeOut::reverse() const {
    return FadeIn::create(duration_);
}

}  // namespace engine
