#pragma once
// A desktop window of the frame's size; owns SDL's video subsystem for as long as it lives.

#include <memory>
#include <string>

struct SDL_Window;

namespace quillamore::runner {

class SdlWindow {
public:
    // Null (with the reason) when there is no display or SDL cannot open one.
    static std::unique_ptr<SdlWindow> open(int widthPx, int heightPx, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* handle() const { return window_; }
    void setTitle(const std::string& title);

private:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    SDL_Window* window_;
};

// Whether the environment names a display at all (X11 or Wayland).
bool displayAvailable();

}  // namespace quillamore::runner
