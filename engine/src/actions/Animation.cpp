/*
 * Builds the frame list and timing that Animate plays. Files and textures are turned into sprite
 * frames and go through addSpriteFrame, as do the frames given at creation, so one null check
 * guards the list. The length is computed on request from the current frames, delay and loops.
 */
#include <engine/actions/Animation.h>
#include <engine/base/Director.h>
#include <engine/resources/SpriteFrame.h>
#include <engine/resources/Texture2D.h>
#include <engine/resources/TextureCache.h>

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames) addSpriteFrame(frame);
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame) frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    addSpriteFrameWithTexture(Director::getInstance()->textureCache().addImage(file), Rect());
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& pixels) {
    if (!texture) return;
    Rect rect = pixels;
    // A rectangle without a positive width and height selects the whole texture, measured in
    // pixels.
    if (rect.size.width <= 0 || rect.size.height <= 0)
        rect = Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                    static_cast<float>(texture->getPixelsHigh()));
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

// 4 frames at 0.1 s with 2 loops last 0.8 s. Animate takes this value once in init, so frames
// added later don't lengthen an action that already exists.
float Animation::getDuration() const {
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace engine
