#pragma once
// An off-screen canvas of w x h pixels that nodes are drawn into. It shows its texture through a
// child sprite centred in its content rectangle. Clearing fills the pixels; drawing into it and
// saving to a file need the renderer and are not available yet.

#include <engine/base/Geometry.h>
#include <engine/scene/Node.h>

#include <string>

namespace engine {

class Sprite;
class Texture2D;

class RenderTexture : public Node {
  public:
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);
    const char* typeName() const override { return "RenderTexture"; }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const;

    // begin() / end() bracket drawing into the canvas; they nest.
    void begin() { ++depth_; }
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return depth_ > 0; }
    int nestingDepth() const { return depth_; }

    // Components 0..1; fills every pixel.
    void clear(float r, float g, float b, float a);
    Color4F getClearColor() const { return clearColor_; }

    // Writes the canvas as a PNG into the writable folder; false when it could not.
    bool saveToFile(const std::string& name, bool withAlpha);

  protected:
    RenderTexture() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

  private:
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    Color4F clearColor_{0, 0, 0, 0};
    Sprite* sprite_ = nullptr;  // a child of this node
};

}  // namespace engine
