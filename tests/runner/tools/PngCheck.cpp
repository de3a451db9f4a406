// runner_png_check FILE WxH: exits 0 when FILE is a PNG of that size that is not one flat colour.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: runner_png_check FILE WxH\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: cannot load: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // Whatever the file's own format, the copy has four bytes a pixel, alpha included, which the
    // 4-byte comparison below depends on.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!picture) return 1;
    int status = 0;
    if (picture->w != width || picture->h != height) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], picture->w, picture->h, width, height);
        status = 1;
    } else {
        const auto* pixels = static_cast<const unsigned char*>(picture->pixels);
        long differing = 0;
        // Every pixel is compared with the top-left one, so a single different pixel is enough to
        // pass. Rows are stepped by pitch, which may exceed width times 4: with a pitch of 40,
        // pixel (1, 2) starts at byte 84.
        for (int y = 0; y < picture->h; ++y)
            for (int x = 0; x < picture->w; ++x)
                differing += std::memcmp(pixels + y * picture->pitch + x * 4, pixels, 4) != 0;
        if (differing == 0) {
            std::fprintf(stderr, "%s: one flat colour\n", argv[1]);
            status = 1;
        }
    }
    SDL_FreeSurface(picture);
    return status;
}
