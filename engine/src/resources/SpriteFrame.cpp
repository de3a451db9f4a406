/*
 * Builds sprite frames, each a pixel rectangle of a texture with its rotation, offset and original
 * size, and hands them out either autoreleased or as an owning RefPtr.
 */
#include <engine/resources/SpriteFrame.h>

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& pixels) {
    // Not rotated and not trimmed, so the offset is zero and the original size is the rectangle's
    // own.
    return createAutoreleased<SpriteFrame>(texture, pixels, false, Vec2(), pixels.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset,
                                            Size originalSize) {
    return createAutoreleased<SpriteFrame>(texture, pixels, rotated, offset, originalSize);
}

RefPtr<SpriteFrame> SpriteFrame::make(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset,
                                      Size originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->init(texture, pixels, rotated, offset, originalSize)) {
        frame->release();
        return nullptr;
    }
    // The RefPtr takes its reference before the one from new is dropped, so the count goes from 2
    // to 1 and does not touch zero.
    RefPtr<SpriteFrame> owner(frame);
    frame->release();
    return owner;
}

bool SpriteFrame::init(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset, Size originalSize) {
    if (!texture) return false;
    texture_.reset(texture);
    rect_ = pixels;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

}  // namespace engine
