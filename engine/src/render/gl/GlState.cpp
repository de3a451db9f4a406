/*
 * Remembers the framebuffer, texture, blend mode and target size last sent to GL and skips calls
 * that would set the same values again. setFixedState forgets all of it and sets what drawing
 * relies on, after which the other setters send only differences. An empty optional or a size of
 * -1 means unknown, so the next call goes through. Code that changes these bindings without going
 * through this class leaves the memory wrong until forget().
 */
#include "GlState.h"

#include "GlProgram.h"

namespace engine {

namespace {

// Colour and alpha have separate factors so that the target's alpha stays meaningful. In Blend, a
// source alpha of 0.5 over a target alpha of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; Add and Modulate
// leave the target's alpha unchanged.
struct BlendFactors {
    GLenum srcRgb, dstRgb, srcAlpha, dstAlpha;
};

// The modes of BlendMode.h, in its order, over straight-alpha pixels.
constexpr BlendFactors kBlendFactors[] = {
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},  // Blend
    {GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},                                 // Add
    {GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE},                                // Modulate
};

}  // namespace

void setNearestSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlState::forget() {
    framebuffer_.reset();
    texture_.reset();
    blend_.reset();
    width_ = height_ = -1;
}

void GlState::setFixedState(const GlProgram& program) {
    forget();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glActiveTexture(GL_TEXTURE0);
    // Vertices come from memory, not from buffers the host may have left bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glUseProgram(program.program);
    // The sampler reads unit 0, the one made active above, and a uniform can be set only while its
    // program is in use.
    glUniform1i(program.texture, 0);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glEnableVertexAttribArray(GlProgram::kTexCoord);
    glEnableVertexAttribArray(GlProgram::kColor);
}

void GlState::bindFramebuffer(GLuint framebuffer) {
    // An empty optional equals no number, not even 0, so the first bind after forget() reaches GL.
    if (framebuffer_ == framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    framebuffer_ = framebuffer;
    width_ = height_ = -1;  // the viewport goes with the target
}

void GlState::setTarget(const GlProgram& program, int widthPx, int heightPx, bool topRowFirst) {
    if (width_ == widthPx && height_ == heightPx && topRowFirst_ == topRowFirst) return;
    glViewport(0, 0, widthPx, heightPx);
    // At a height of 600, pixel row 0 goes to clip y = 1 on a screen, its top edge, and to y = -1
    // in a canvas, the first row in memory.
    const float sx = 2.0f / static_cast<float>(widthPx), sy = 2.0f / static_cast<float>(heightPx);
    if (topRowFirst)
        glUniform4f(program.toClip, sx, sy, -1.0f, -1.0f);
    else
        glUniform4f(program.toClip, sx, -sy, -1.0f, 1.0f);
    width_ = widthPx;
    height_ = heightPx;
    topRowFirst_ = topRowFirst;
}

void GlState::bindTexture(GLuint texture) {
    if (texture_ == texture) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    texture_ = texture;
    ++textureBinds;
}

void GlState::setBlend(int mode) {
    if (blend_ == mode) return;
    if (mode == kReplace) {
        glDisable(GL_BLEND);
    } else {
        const BlendFactors& f = kBlendFactors[mode];
        // After forget() it is unknown whether blending is on, so it is enabled then as well as
        // after kReplace.
        if (!blend_ || *blend_ == kReplace) glEnable(GL_BLEND);
        glBlendFuncSeparate(f.srcRgb, f.dstRgb, f.srcAlpha, f.dstAlpha);
    }
    blend_ = mode;
}

void GlState::deleted(GLuint texture, GLuint framebuffer) {
    if (texture && texture_ == texture) texture_.reset();
    if (framebuffer && framebuffer_ == framebuffer) framebuffer_.reset();
}

}  // namespace engine
