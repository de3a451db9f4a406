/*
 * Plays an Animation on a Sprite by turning the action's progress into a frame index. Starting
 * finds the sprite and, if the animation asks for it, keeps the current frame; updates then swap
 * frames, and stopping puts the kept frame back. A clone shares the same Animation object, while a
 * reversed action gets a new one with the frames in opposite order.
 */
#include <engine/actions/Animate.h>
#include <engine/resources/SpriteFrame.h>
#include <engine/scene/Sprite.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) return false;
    animation_.reset(animation);
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    // Forces the first update of a run to set a frame, even if the previous run ended on the same
    // index.
    shown_ = kNoFrame;
    originalFrame_.reset(sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->displayFrame()
                                                                          : nullptr);
}

void Animate::stop() {
    if (sprite_ && originalFrame_) sprite_->setDisplayFrame(originalFrame_.get());
    originalFrame_.reset();
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    // Zero loops count as one, which keeps total - 1 below from wrapping round.
    const std::size_t total = frames.size() * std::max(1u, animation_->getLoops());
    // A hair of slack so that a step landing on a frame boundary shows the new frame.
    const double position = std::floor(std::max(0.0, static_cast<double>(t) * total + 1e-4));
    // Holds t = 1 on the last step, then wraps into one pass: 4 frames and 2 loops make 8 steps,
    // so t = 0.6 gives step 4, frame 0, and t = 1 gives step 7, frame 3.
    const std::size_t index = std::min(static_cast<std::size_t>(position), total - 1) % frames.size();
    if (index == shown_) return;
    shown_ = index;
    sprite_->setDisplayFrame(frames[index].get());
}

Animate* Animate::clone() const {
    return create(animation_.get());
}

Animate* Animate::reverse() const {
    const auto& frames = animation_->getFrames();
    std::vector<SpriteFrame*> reversed;
    reversed.reserve(frames.size());
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed.push_back(it->get());
    Animation* back =
        Animation::createWithSpriteFrames(reversed, animation_->getDelayPerUnit(), animation_->getLoops());
    back->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(back);
}

}  // namespace engine
