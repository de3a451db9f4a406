#pragma once
// A rectangle of a texture, as a sprite sheet describes it: the rectangle in pixels (its size is
// the upright size even when the sheet stores it turned), the offset of the trimmed picture from the
// centre of the original, and the original (untrimmed) size.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>
#include <engine/resources/Texture2D.h>

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& pixels);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset,
                                          Size originalSize);
    // Not autoreleased: owned by the returned pointer alone (for caches).
    static RefPtr<SpriteFrame> make(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset,
                                    Size originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

protected:
    SpriteFrame() = default;
    ~SpriteFrame() override = default;

private:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    bool init(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset, Size originalSize);

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
};

}  // namespace engine
