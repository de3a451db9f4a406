#pragma once
// The one place the runner draws: the running scene through the engine's SDL renderer, into a
// window or an off-screen surface.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class SdlRenderer;
}

namespace quillamore::runner {

class FrameOutput {
public:
    // Null (with the reason) when SDL cannot make the renderer.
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
    explicit FrameOutput(std::unique_ptr<engine::SdlRenderer> renderer);
    std::unique_ptr<engine::SdlRenderer> renderer_;
};

}  // namespace quillamore::runner
