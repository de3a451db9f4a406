#pragma once
// A renderer with a target of its own, drawn in frames: a window, an off-screen picture or a
// render texture's canvas. Both the software renderer and the GL renderer are frame renderers.

#include <engine/render/Renderer.h>
#include <engine/render/ViewMapping.h>
#include <engine/resources/Image.h>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class Texture2D;

class FrameRenderer : public Renderer {
public:
    // Starts a frame over what the target holds (render textures add to their picture).
    virtual void beginFrame() = 0;
    // Starts a frame on a cleared target.
    void beginFrame(Color4B clearColor) {
        beginFrame();
        clear(clearColor);
    }
    // Fills the whole target now, mid-frame.
    virtual void clear(Color4B color) = 0;
    // Draws what is batched; a window presents the frame.
    virtual void endFrame() = 0;

    // The target's pixels; empty when they cannot be read.
    virtual Image readFrame() = 0;
    // Replaces the target's pixels with picture (placed top left, no blending).
    virtual bool loadFrame(const Image& picture) = 0;
    // The frame as a PNG; false (logged) when it cannot be written.
    bool saveFrame(const std::string& pngPath);

    virtual int widthPx() const = 0;
    virtual int heightPx() const = 0;

    // Pins the mapping of points to pixels instead of following the director.
    void setFixedView(const ViewMapping& view) { fixedView_ = view; }
    void followDirectorView() { fixedView_.reset(); }
    const ViewMapping& view() const { return view_; }

    // A canvas whose picture was lost with its GL context; it must be made again.
    virtual bool isLost() const { return false; }
    // Whether a canvas's picture may be lost with its context (GL), so a picture meant to be kept
    // must be read into memory as soon as it is drawn.
    virtual bool canLosePicture() const { return false; }
    // A canvas's picture now is texture's (at its present generation): renderers of this family
    // draw texture from the canvas itself until texture changes.
    virtual void showPictureAs(Texture2D&) {}

    // The number of the frame after `previous`: at least the engine's own frame count, so pictures
    // a renderer has not drawn for a second of game time are let go even where frames are drawn
    // seldom (headless screenshots), not only after so many drawn frames.
    static std::uint64_t frameNumberAfter(std::uint64_t previous);

protected:
    // As a frame begins: the pinned mapping, else the director's design-to-frame fit (read anew,
    // as the director's view may change) over the target's height.
    void takeView();
    ViewMapping view_;

private:
    std::optional<ViewMapping> fixedView_;
};

}  // namespace engine
