#pragma once
// The GL state the renderer last set in its context, so that only changes reach GL, and the count
// of what reached it. Forgotten whenever someone else may have touched the context (each frame).

#include <engine/render/BlendMode.h>

#include <GLES2/gl2.h>

#include <cstddef>
#include <optional>

namespace engine {

struct GlProgram;

// Nearest sampling clamped to the edge, as the software renderer samples, for the bound texture; no
// mipmaps, so any size is allowed.
void setNearestSampling();

class GlState {
public:
    // Blending off: the source replaces the target.
    static constexpr int kReplace = -1;

    void forget();
    // The fixed state every frame relies on, set afresh.
    void setFixedState(const GlProgram& program);

    void bindFramebuffer(GLuint framebuffer);
    // Viewport and the mapping of target pixels (origin top left) to clip space. A canvas keeps its
    // top row first in memory, which is how pictures are stored; a screen shows its top row on top.
    void setTarget(const GlProgram& program, int widthPx, int heightPx, bool topRowFirst);
    void bindTexture(GLuint texture);
    void setBlend(int mode);  // a BlendMode, or kReplace

    // Unbinds a texture or framebuffer about to be deleted, so a later name reused by GL is bound anew.
    void deleted(GLuint texture, GLuint framebuffer);

    std::size_t drawCalls = 0;
    std::size_t textureBinds = 0;

private:
    std::optional<GLuint> framebuffer_;
    std::optional<GLuint> texture_;
    std::optional<int> blend_;
    int width_ = -1, height_ = -1;
    bool topRowFirst_ = false;
};

}  // namespace engine
