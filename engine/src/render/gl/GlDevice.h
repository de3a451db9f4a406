#pragma once
// What one GL context holds for the GL renderers drawing into it: the shader program, a white
// texture for untextured quads, the copies of engine textures, the canvases' pictures, and the state
// last set. It also tells whether drawing can go on: a context must be current, the same one the
// objects were made in, and the shaders must have built.
//
// The epoch counts the contexts the device has worked in; objects of an older epoch are gone with
// their context and are never deleted by name.

#include "GlProgram.h"
#include "GlState.h"
#include "GlTextureCache.h"

#include <engine/render/GlRenderer.h>

#include <GLES2/gl2.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class GlDevice {
public:
    explicit GlDevice(GlRendererOptions options);
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // The screen's frame begins: false (logged once) when nothing can be drawn.
    bool beginScreenFrame();
    void endScreenFrame();
    // Canvas work (a canvas's frame, a read-back): inside the screen's frame it goes on as the frame
    // does; outside it, the context is checked as a frame would check it. Every begin is ended.
    bool beginWork();
    void endWork();
    // Whether drawing goes on; checks that the context is still the one (a loss mid-frame is logged
    // and stops the drawing until the next frame).
    bool stillDrawing();
    bool drawing() const { return drawing_; }
    bool prepare();
    void contextReplaced();
    std::uint64_t epoch() const { return epoch_; }

    GlState& state() { return state_; }
    const GlProgram& program() const { return *program_; }
    GLuint whiteTexture() const { return white_; }
    int textureSizeLimit() const { return textures_.sizeLimit(); }

    // The name to sample for texture and its pixel size; 0 when it cannot be drawn. Every pending
    // batch goes to GL first when the texture's copy is about to be uploaded over.
    GLuint textureFor(Texture2D& texture, int& width, int& height);
    void showCanvasPicture(const Texture2D& texture, GLuint picture, int width, int height);
    // A canvas's objects made in epoch; deleted now if their context is current, else later.
    void retire(GLuint framebuffer, GLuint picture, std::uint64_t epoch);
    std::size_t objectCount() const;

    void add(GlRenderer* renderer) { renderers_.push_back(renderer); }
    void remove(GlRenderer* renderer);
    // Every renderer's pending batch goes to GL: before a canvas's picture changes under them.
    void flushAll();

private:
    bool attach();
    bool contextIsOurs() const;
    bool build();
    void deleteObjects();
    void forgetObjects();
    void deleteRetired();
    void drainErrors(bool report);

    GlRendererOptions options_;
    const void* context_ = nullptr;
    std::uint64_t epoch_ = 1;
    std::uint64_t frame_ = 0;
    bool inScreenFrame_ = false;
    int openWork_ = 0;
    GLuint framebufferBeforeWork_ = 0;  // bound again when work outside a frame ends
    bool drawing_ = false;
    bool buildFailed_ = false;  // this epoch's shaders did not build: not tried again
    bool noContextLogged_ = false;
    bool errorLogged_ = false;  // once an epoch
    std::optional<GlProgram> program_;
    GLuint white_ = 0;
    GlState state_;
    GlTextureCache textures_{state_};

    struct CanvasPicture {
        GLuint name;
        std::uint64_t generation;
        int width, height;
    };
    std::unordered_map<const Texture2D*, CanvasPicture> canvasPictures_;
    struct Retired {
        GLuint framebuffer, picture;
    };
    std::vector<Retired> retired_;
    std::vector<GlRenderer*> renderers_;
};

}  // namespace engine
