#pragma once
// The one place the runner draws: the running scene into a window or an off-screen surface. A
// window draws through the GL renderer in an OpenGL ES 2 context of its own, as the device does,
// and through the software renderer where no such context can be made; off-screen drawing is
// always the software renderer's, whose pictures are byte-stable.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class FrameRenderer;
}

namespace quillamore::runner {

class FrameOutput {
public:
    // Null (with the reason) when no renderer can be made.
    static std::unique_ptr<FrameOutput> createOffscreen(int widthPx, int heightPx, std::string& error);
    static std::unique_ptr<FrameOutput> createForWindow(SDL_Window* window, std::string& error);
    ~FrameOutput();
    FrameOutput(const FrameOutput&) = delete;
    FrameOutput& operator=(const FrameOutput&) = delete;

    // Draws the running scene; a window then shows it.
    void present();
    // Draws the running scene and writes it as a PNG (a window shows that frame too).
    bool shot(const std::string& path, std::string& error);

private:
    FrameOutput(std::unique_ptr<engine::FrameRenderer> renderer, SDL_Window* window, void* glContext);
    void beginFrame();
    void endFrame();

    std::unique_ptr<engine::FrameRenderer> renderer_;
    SDL_Window* window_ = nullptr;  // not owned; set when drawing through GL
    void* glContext_ = nullptr;     // the window's GL context, owned
};

}  // namespace quillamore::runner
