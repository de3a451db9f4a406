#pragma once
// An RGBA picture to draw placeholder art on. Coordinates are pixels with the origin at the
// bottom left, as the engine places children, so art drawn at (x, y) lands where the game puts a
// child at (x, y).

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace quillamore::assets {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Canvas {
public:
    Canvas(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_.get(); }
    // Hands the pixels over (for saving elsewhere); the canvas is empty afterwards.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> release();

    void fill(Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
    // Outline of the whole picture, thickness pixels wide.
    void border(int thickness, Rgba colour);
    // Rows outside [yMin, yMax] are left alone, which draws eyelids and crescents.
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba colour, float yMin = -1e9f,
                     float yMax = 1e9f);
    // Alpha falls from the centre to the rim.
    void softDisc(float cx, float cy, float radius, Rgba colour);
    // Blends src (any format) with its lower-left corner at (x, y).
    void blend(SDL_Surface* src, int x, int y);
    // Copies src's pixels (alpha included) to (x, y).
    void copy(SDL_Surface* src, int x, int y);
    // Scales every pixel's alpha so that full opacity becomes `most`.
    void limitAlpha(std::uint8_t most);

private:
    void put(int x, int y, Rgba colour);  // x, y from the top left; clipped

    int width_;
    int height_;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

}  // namespace quillamore::assets
