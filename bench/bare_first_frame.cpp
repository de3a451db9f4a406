// The floor of the game's first frame as a whole process: a program that links only SDL and
// SDL_image, decodes the pictures the main menu's first frame shows, scales each onto a 640 x 960
// frame (the 768 x 1024 design space fitted without border) and saves the frame as a PNG, then
// exits. scripts/bench times it beside the runner drawing and saving its first frame.
// Usage: bare_first_frame ASSET_FOLDER OUT.png

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <string>

namespace {

struct Picture {
    const char* file;
    float x, y;  // the picture's centre in design space, origin top left: roughly where the menu puts it
};

// Every picture the main menu decodes for its first frame, background first.
constexpr Picture kMenu[] = {
    {"mianscreenBG.png", 384, 512},  {"maincat1.png", 110, 700},     {"maindog1.png", 660, 700},
    {"main_PLAY.png", 220, 634},     {"main_SOUND-ON.png", 90, 940}, {"maintital_QUILLAMORE.png", 384, 200},
    {"maincow1.png", 250, 840},      {"mainhippo1.png", 520, 840},   {"main_SETTING.png", 678, 940},
    {"languagemulti.png", 654, 812},
};

constexpr int kFrameWidth = 640, kFrameHeight = 960;
constexpr float kDesignWidth = 768, kDesignHeight = 1024;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSET_FOLDER OUT.png\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!frame) return 1;
    SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, 0, 0, 0, 255));
    // No border: the larger of the two fits, the rest cropped.
    const float scale = SDL_max(kFrameWidth / kDesignWidth, kFrameHeight / kDesignHeight);
    const float left = (kFrameWidth - kDesignWidth * scale) / 2,
                top = (kFrameHeight - kDesignHeight * scale) / 2;
    for (const Picture& picture : kMenu) {
        SDL_Surface* pixels = IMG_Load((folder + "/" + picture.file).c_str());
        if (!pixels) {
            std::fprintf(stderr, "cannot decode %s: %s\n", picture.file, IMG_GetError());
            return 1;
        }
        SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_BLEND);
        const int w = static_cast<int>(pixels->w * scale), h = static_cast<int>(pixels->h * scale);
        SDL_Rect at{static_cast<int>(left + picture.x * scale) - w / 2,
                    static_cast<int>(top + picture.y * scale) - h / 2, w, h};
        SDL_BlitScaled(pixels, nullptr, frame, &at);
        SDL_FreeSurface(pixels);
    }
    const int saved = IMG_SavePNG(frame, argv[2]);
    SDL_FreeSurface(frame);
    if (saved != 0) {
        std::fprintf(stderr, "cannot save %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
