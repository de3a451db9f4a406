#pragma once
// An off-screen canvas of w x h pixels that nodes are drawn into. It shows its texture through a
// child sprite centred in its content rectangle.
//
// Drawing: begin() opens an off-screen target of the canvas's size holding its current picture,
// where one point is one pixel (origin bottom left); visitInto(node) draws a node and its children
// there, its position read in canvas pixels as if it had no parent (so does any node->visit() made
// through drawingRenderer()); the outermost end() makes the result the texture's picture.
//
// The target is a canvas of the renderer that draws the frames (a GL framebuffer object under the
// GL renderer, a software surface otherwise), so that renderer shows the picture without a copy.
// A kept picture is also copied into the texture's pixels at end(), which is what rebuilds it
// after its GL context was lost.

#include <engine/base/Geometry.h>
#include <engine/resources/Image.h>
#include <engine/scene/Node.h>

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class FrameRenderer;
class Renderer;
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

    // begin() / end() bracket drawing into the canvas; they nest. Drawing takes a canvas of
    // Renderer::canvasSource(), or of drawnWith: the renderer that is to show the picture.
    void begin();
    void begin(Renderer& drawnWith);
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(Renderer& drawnWith, float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return depth_ > 0; }
    int nestingDepth() const { return depth_; }

    // Between begin() and end(): draws node (and its children) into the canvas. Ignored otherwise.
    void visitInto(Node* node);
    // Between begin() and end(): the canvas's renderer; null otherwise.
    Renderer* drawingRenderer();

    // False for a picture its owner redraws whole before every use (grids, transition snapshots):
    // it is read into memory only when asked for, and not rebuilt after a lost GL context. A kept
    // picture is read into memory as it is drawn only where a context can be lost (GL); elsewhere it
    // too is read when asked for.
    void setKeepsPicture(bool keeps) { keepsPicture_ = keeps; }
    bool keepsPicture() const { return keepsPicture_; }

    // Components 0..1; fills every pixel.
    void clear(float r, float g, float b, float a);
    Color4F getClearColor() const { return clearColor_; }

    // A copy of the canvas (what has been drawn so far, even mid-drawing); empty when it cannot be read.
    Image newImage();
    // Writes the canvas as a PNG into the writable folder, with or without its alpha channel;
    // false when it could not.
    bool saveToFile(const std::string& name, bool withAlpha);

protected:
    RenderTexture();
    ~RenderTexture() override;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void openTarget(Renderer& source);

    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    Color4F clearColor_{0, 0, 0, 0};
    bool keepsPicture_ = true;
    Sprite* sprite_ = nullptr;               // a child of this node
    std::unique_ptr<FrameRenderer> target_;  // made on the first begin()
    // The texture generation the target last matched; begin() reloads the target when it moved on.
    std::uint64_t targetGeneration_ = 0;
};

}  // namespace engine
