/*
 * Shows a rectangular region of a texture as a scene node and draws it as one textured quad. The
 * factories and init overloads lead from a file, texture or frame to show(), which stores the
 * region, its trim data and the content size. It also clears quadReady_, so the next draw()
 * rebuilds the cached quad through prepareQuadAndDraw(). Later draws refresh only the transform
 * and colour before handing the quad to the renderer.
 */
#include <engine/base/ColorBytes.h>
#include <engine/base/Director.h>
#include <engine/resources/SpriteFrameCache.h>
#include <engine/resources/TextureCache.h>
#include <engine/scene/Sprite.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Rect wholeTexture(const Texture2D& texture) {
    return Rect(Vec2(), texture.getContentSize());
}
}  // namespace

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleased<Sprite>(file);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleased<Sprite>(texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& pixels) {
    return createAutoreleased<Sprite>(texture, pixels);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = Director::getInstance()->spriteFrameCache().spriteFrameByName(name);
    if (!frame) return nullptr;
    Sprite* sprite = createWithSpriteFrame(frame);
    // An alias names the frame the way the caller asked for it.
    if (sprite) sprite->imageName_ = name;
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::init(const std::string& file) {
    if (!init()) return false;
    Texture2D* texture = Director::getInstance()->textureCache().addImage(file);
    show(texture, wholeTexture(*texture), false, Vec2(), texture->getContentSize());
    imageName_ = file;
    return true;
}

// Null is rejected here because wholeTexture() dereferences the texture before the next overload
// could check it.
bool Sprite::init(Texture2D* texture) {
    if (!texture) return false;
    return init(texture, wholeTexture(*texture));
}

bool Sprite::init(Texture2D* texture, const Rect& pixels) {
    if (!texture || !init()) return false;
    show(texture, pixels, false, Vec2(), pixels.size);
    imageName_ = texture->getName();
    return true;
}

bool Sprite::init(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setDisplayFrame(frame);
    return true;
}

// Having no texture counts as whole, so the first texture set on an empty sprite is shown in full.
bool Sprite::showsWholeTexture() const {
    if (!texture_) return true;
    return !rectRotated_ && rect_ == wholeTexture(*texture_) && offset_ == Vec2() &&
           originalSize_ == rect_.size;
}

void Sprite::show(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset, Size originalSize) {
    texture_.reset(texture);
    rect_ = pixels;
    rectRotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    quadReady_ = false;
    // The node takes the untrimmed size, so frames trimmed by different amounts keep the same
    // layout box.
    setContentSize(originalSize);
}

void Sprite::setTexture(Texture2D* texture) {
    // Must be asked before texture_ changes, since the answer compares rect_ with the old
    // texture's size. A sprite showing only part of its texture keeps that region on the new one.
    const bool whole = showsWholeTexture();
    if (!texture) {
        texture_.reset();
        return;
    }
    imageName_ = texture->getName();
    quadReady_ = false;
    if (whole)
        show(texture, wholeTexture(*texture), false, Vec2(), texture->getContentSize());
    else
        texture_.reset(texture);
}

void Sprite::setTextureRect(const Rect& pixels) {
    show(texture_.get(), pixels, false, Vec2(), pixels.size);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    show(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
         frame->getOriginalSize());
    // An unnamed frame falls back to its texture's name.
    imageName_ = frame->getName().empty() ? frame->getTexture()->getName() : frame->getName();
}

SpriteFrame* Sprite::displayFrame() const {
    // Builds a frame from the current fields instead of handing back the one given to
    // setDisplayFrame(), so compare with isFrameDisplayed(), not by pointer.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(texture_.get(), rect_, rectRotated_, offset_, originalSize_);
    if (frame) frame->setName(imageName_);
    return frame;
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && texture_ == frame->getTexture() && rect_ == frame->getRect() &&
           rectRotated_ == frame->isRotated() && offset_ == frame->getOffset();
}

// Centres the trimmed picture in the original size, shifts it by the offset, then mirrors its
// position for flips. With original width 100, picture width 40 and offset 10, x is 30 + 10 = 40;
// flipped it becomes 100 - 40 - 40 = 20.
Rect Sprite::localRect() const {
    const Size size = rect_.size;
    float x = (originalSize_.width - size.width) / 2 + offset_.x;
    float y = (originalSize_.height - size.height) / 2 + offset_.y;
    if (flipX_) x = originalSize_.width - x - size.width;
    if (flipY_) y = originalSize_.height - y - size.height;
    return Rect(x, y, size.width, size.height);
}

void Sprite::prepareQuadAndDraw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    quad_.texture = texture_.get();
    // The renderer wants the region as it lies in the texture: a turned frame is stored h x w.
    quad_.texturePixels =
        rectRotated_ ? Rect(rect_.origin, Size(rect_.size.height, rect_.size.width)) : rect_;
    quad_.textureRotated = rectRotated_;
    quad_.flipX = flipX_;
    quad_.flipY = flipY_;
    quad_.local = localRect();
    quad_.blend = blend_;
    // Set before calling draw(), which would otherwise come straight back here without end. The
    // qualified call also keeps a subclass's override from being entered again.
    quadReady_ = true;
    Sprite::draw(renderer, nodeToWorld, opacity);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    if (!texture_) return;
    if (!quadReady_) {
        prepareQuadAndDraw(renderer, nodeToWorld, opacity);
        // The helper has already drawn the quad; going on would draw it twice.
        return;
    }
    quad_.nodeToWorld = nodeToWorld;
    const Color3B c = getColor();
    quad_.color.r = c.r;
    quad_.color.g = c.g;
    quad_.color.b = c.b;
    quad_.color.a = unitToByte(opacity);
    renderer.drawQuad(quad_);
}

}  // namespace engine
