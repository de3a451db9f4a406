/*
 * Tests how a frame animation drives the picture of a sprite over time. SetUp makes four tiny
 * pictures: the first three form the animation and the fourth is what the sprite shows at the
 * start. Tests run an Animate, step time with frames and ask shown for the index on display, so 3
 * means the original picture. Ten frames per second against 60 steps give each picture six steps.
 */
#include "ActionTestSupport.h"

#include <engine/actions/Animate.h>
#include <engine/actions/Animation.h>
#include <engine/resources/SpriteFrame.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Sprite.h>

#include <cstdint>
#include <vector>

namespace actions_test {
namespace {

// Extends the common fixture with a running sprite, because the plain node there has no picture to
// change.
class AnimateTest : public ActionTest {
protected:
    void SetUp() override {
        // Has to come first, as it creates the root that the sprite is added to.
        ActionTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            // The red value differs from picture to picture: 0, 60, 120 and 180.
            const std::uint8_t pixel[4] = {static_cast<std::uint8_t>(60 * i), 0, 0, 255};
            Texture2D* texture = Texture2D::createWithPixels(pixel, 1, 1);
            frames_.emplace_back(SpriteFrame::createWithTexture(texture, Rect(0, 0, 1, 1)));
        }
        sprite_ = Sprite::createWithSpriteFrame(original());
        root_->addChild(sprite_);
        // The sprite now belongs to its parent, while the frames stay alive through frames_.
        AutoreleasePool::current().drain();
    }

    SpriteFrame* original() const { return frames_[3].get(); }

    // Frames 0, 1, 2 for 0.1 s each.
    Animation* threeFrames(unsigned loops = 1) const {
        // The animation is autoreleased, so a test must hand it to an action before the next
        // drain.
        return Animation::createWithSpriteFrames({frames_[0].get(), frames_[1].get(), frames_[2].get()}, 0.1f,
                                                 loops);
    }

    // Index of the frame shown, -1 for none of ours.
    int shown() const {
        // Relies on each frame having its own texture, since all four use the same rectangle.
        for (std::size_t i = 0; i < frames_.size(); ++i)
            if (sprite_->isFrameDisplayed(frames_[i].get())) return static_cast<int>(i);
        return -1;
    }

    std::vector<RefPtr<SpriteFrame>> frames_;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLastOne) {
    auto* animate = Animate::create(threeFrames());
    EXPECT_NEAR(animate->getDuration(), 0.3f, 1e-6);
    sprite_->runAction(animate);
    // Frame i shows during [i * 0.1, (i + 1) * 0.1): six frames of 1/60 s each.
    for (int step = 1; step <= 18; ++step) {
        frames(1);
        // Integer division gives the index: step 5 is still picture 0 and step 6 is picture 1.
        // Step 18 would give 3 and is capped at 2, because the last picture stays.
        EXPECT_EQ(shown(), std::min(step / 6, 2)) << "after step " << step;
    }
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
    frames(30);
    EXPECT_EQ(shown(), 2);
}

TEST_F(AnimateTest, LoopsStartOverAndEndOnTheLastFrame) {
    sprite_->runAction(Animate::create(threeFrames(2)));
    // Step 17 is the last one of the first loop. Step 18 reaches 0.3 s, where the second loop
    // starts and picture 0 returns.
    frames(17);
    EXPECT_EQ(shown(), 2);
    frames(1);
    EXPECT_EQ(shown(), 0);
    frames(18);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(sprite_->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoresTheOriginalFrameAtTheEndWhenAsked) {
    Animation* animation = threeFrames();
    animation->setRestoreOriginalFrame(true);
    sprite_->runAction(Animate::create(animation));
    // Ten steps are 0.167 s, inside the time of picture 1. Eight more reach 0.3 s, where the
    // original picture comes back.
    frames(10);
    EXPECT_EQ(shown(), 1);
    frames(8);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, ReverseShowsTheFramesBackwards) {
    auto* reversed = Animate::create(threeFrames())->reverse();
    ASSERT_NE(reversed, nullptr);
    sprite_->runAction(reversed);
    // The first step already shows the last picture, and after all 18 steps the sequence ends on
    // the first.
    frames(1);
    EXPECT_EQ(shown(), 2);
    frames(17);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, OnANodeThatIsNotASpriteItJustTakesItsTime) {
    // node_ is a plain Node, so there is no picture to set, but a sequence that contains the
    // action must still be able to count on its duration.
    node_->runAction(Animate::create(threeFrames()));
    frames(17);
    EXPECT_EQ(node_->numberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node_->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, FramesFromFilesCoverTheWholePicture) {
    Animation* animation = Animation::create();
    animation->setDelayPerUnit(0.2f);
    animation->addSpriteFrameWithFileName("no-such-picture.png");  // the 64 x 64 missing picture
    // A null frame is ignored, so the animation keeps one frame and its duration stays at 1 * 0.2
    // s.
    animation->addSpriteFrame(nullptr);
    ASSERT_EQ(animation->getFrames().size(), 1u);
    EXPECT_EQ(animation->getFrames()[0]->getRect(),
              Rect(0, 0, Texture2D::kMissingSize, Texture2D::kMissingSize));
    EXPECT_NEAR(animation->getDuration(), 0.2f, 1e-6);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
}  // namespace actions_test
