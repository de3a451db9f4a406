#pragma once
// Plays an Animation on a sprite: frame i shows during [i * delay, (i + 1) * delay) of each loop, and
// the last frame stays at the end. On a target that is not a sprite it does nothing.

#include <engine/actions/ActionInterval.h>
#include <engine/actions/Animation.h>
#include <engine/base/Ref.h>

#include <cstddef>

namespace engine {

class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    // Puts the original frame back when the animation asks for it.
    void stop() override;
    void update(float t) override;
    // Shares the animation: it is data and is not changed by playing it.
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

    Animation* getAnimation() const { return animation_.get(); }

private:
    static constexpr std::size_t kNoFrame = static_cast<std::size_t>(-1);

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    std::size_t shown_ = kNoFrame;
};

}  // namespace engine
