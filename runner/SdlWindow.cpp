#include "SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

namespace quillamore::runner {

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

std::unique_ptr<SdlWindow> SdlWindow::open(int widthPx, int heightPx, std::string& error) {
    if (!displayAvailable()) {
        error = "no display";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Drawn through OpenGL ES 2, as on the device; without GL the window still opens, for the
    // software renderer.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Quillamore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          widthPx, heightPx, SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL);
    if (!window)
        window = SDL_CreateWindow("Quillamore", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPx,
                                  heightPx, SDL_WINDOW_SHOWN);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window));
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The window goes last; a full quit also lets go of the desktop bus connection video opened.
    SDL_Quit();
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace quillamore::runner
