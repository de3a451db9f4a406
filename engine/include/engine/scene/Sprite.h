#pragma once
// A node that shows a rectangle of a texture: a whole picture file or a sprite-sheet frame.

#include <engine/base/Ref.h>
#include <engine/render/Renderer.h>
#include <engine/resources/SpriteFrame.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/Node.h>

#include <string>

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite: no texture, zero size.
    static Sprite* create();
    // Through the director's texture cache; a missing file still gives a sprite (the missing texture).
    static Sprite* create(const std::string& file);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& pixels);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the director's frame cache has no such frame (the cache logs it).
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool init(const std::string& file);
    bool init(Texture2D* texture);
    bool init(Texture2D* texture, const Rect& pixels);
    bool init(SpriteFrame* frame);

    const char* typeName() const override { return "Sprite"; }
    std::string imageName() const override { return imageName_; }

    // A sprite that showed its whole texture shows the whole new one; otherwise the rectangle stays.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // Pixels of the texture; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& pixels);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    void setDisplayFrame(SpriteFrame* frame);
    void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
    // An autoreleased frame of the current texture and rectangle.
    SpriteFrame* displayFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    void setFlipX(bool flip) {
        flipX_ = flip;
        quadReady_ = false;
    }
    void setFlipY(bool flip) {
        flipY_ = flip;
        quadReady_ = false;
    }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlendFunc(BlendFunc blend) {
        blend_ = blend;
        quadReady_ = false;
    }
    BlendFunc getBlendFunc() const { return blend_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

protected:
    Sprite() = default;
    ~Sprite() override = default;

private:
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    bool showsWholeTexture() const;
    void show(Texture2D* texture, const Rect& pixels, bool rotated, Vec2 offset, Size originalSize);
    // Where the (possibly trimmed) rectangle sits inside the content size, flips applied.
    Rect localRect() const;
    // Out of line: kept off the path of every draw, which only refreshes transform and colour.
    [[gnu::noinline]] void prepareQuadAndDraw(Renderer& renderer, const AffineTransform& nodeToWorld,
                                              float opacity);

    // Right after the node's own hot fields: a draw touches these and nothing below.
    RefPtr<Texture2D> texture_;
    bool quadReady_ = false;
    // What a draw hands over besides its transform and colour, kept until the picture changes.
    TexturedQuad quad_;

    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    std::string imageName_;
};

}  // namespace engine
