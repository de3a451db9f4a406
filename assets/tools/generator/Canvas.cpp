/*
 * Draws shapes, blits and alpha limits on one 32-bit SDL surface whose rows run downwards, while
 * callers count y upwards. The fill, ellipse and disc methods flip y themselves and then write
 * through put, which clips; the two blits flip the lower edge of their source instead. Shapes
 * replace what lies under them, alpha included, so later calls win and only blend mixes colours.
 * Once release has handed the surface over, nothing may be drawn.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace quillamore::assets {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface) {
    if (!surface_) throw std::bad_alloc();
    SDL_FillRect(surface_.get(), nullptr, 0);
}

std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> Canvas::release() {
    return std::exchange(surface_,
                         std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>(nullptr, SDL_FreeSurface));
}

void Canvas::put(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows are stepped by pitch, which may be wider than four bytes per pixel. RGBA32 fixes the
    // byte order as r, g, b, a on either endianness.
    auto* row =
        static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    std::uint8_t* p = row + x * 4;
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Canvas::fill(Rgba colour) {
    fillRect(0, 0, width_, height_, colour);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba colour) {
    // Bottom-left origin: rows y .. y + h - 1 counted upwards.
    const int top = std::max(0, height_ - (y + h)), bottom = std::min(height_, height_ - y);
    const int left = std::max(0, x), right = std::min(width_, x + w);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col) put(col, row, colour);
}

// The strips overlap in the corners; since put replaces pixels, a translucent border is no denser
// there.
void Canvas::border(int thickness, Rgba colour) {
    fillRect(0, 0, width_, thickness, colour);
    fillRect(0, height_ - thickness, width_, thickness, colour);
    fillRect(0, 0, thickness, height_, colour);
    fillRect(width_ - thickness, 0, thickness, height_, colour);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba colour, float yMin, float yMax) {
    if (rx <= 0 || ry <= 0) return;
    const int y0 = static_cast<int>(std::floor(std::max(cy - ry, yMin)));
    const int y1 = static_cast<int>(std::ceil(std::min(cy + ry, yMax)));
    for (int y = y0; y <= y1; ++y) {
        // Each row is tested at its pixel centre, hence the half; rows beyond the rim are skipped
        // before the square root could go negative.
        const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
        if (dy * dy > 1 || static_cast<float>(y) < yMin || static_cast<float>(y) > yMax) continue;
        const float half = rx * std::sqrt(1 - dy * dy);
        const int x0 = static_cast<int>(std::lround(cx - half)),
                  x1 = static_cast<int>(std::lround(cx + half));
        for (int x = x0; x < x1; ++x) put(x, height_ - 1 - y, colour);
    }
}

void Canvas::softDisc(float cx, float cy, float radius, Rgba colour) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) / radius;
            if (d >= 1) continue;
            Rgba c = colour;
            // Full opacity at half the radius becomes 255 * 0.75, rounded to 191.
            c.a = static_cast<std::uint8_t>(std::lround(colour.a * (1 - d * d)));
            put(x, height_ - 1 - y, c);
        }
}

void Canvas::blend(SDL_Surface* src, int x, int y) {
    // The mode stays set on src after the call.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect target{x, height_ - (y + src->h), src->w, src->h};
    SDL_BlitSurface(src, nullptr, surface_.get(), &target);
}

void Canvas::copy(SDL_Surface* src, int x, int y) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_Rect target{x, height_ - (y + src->h), src->w, src->h};
    SDL_BlitSurface(src, nullptr, surface_.get(), &target);
}

void Canvas::limitAlpha(std::uint8_t most) {
    for (int y = 0; y < height_; ++y) {
        auto* row =
            static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
        // Division rounds down: alpha 128 with a limit of 100 becomes 50. Colour bytes stay as
        // they are.
        for (int x = 0; x < width_; ++x)
            row[x * 4 + 3] = static_cast<std::uint8_t>(row[x * 4 + 3] * most / 255);
    }
}

}  // namespace quillamore::assets
