#pragma once
// Text drawn into placeholder pictures with the fallback font, at the largest size that fits.

#include "Canvas.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace quillamore::assets {

class Lettering {
public:
    explicit Lettering(std::string fontFile);
    ~Lettering();
    Lettering(const Lettering&) = delete;
    Lettering& operator=(const Lettering&) = delete;

    bool ready() const { return ready_; }
    // Centres text in the box (bottom-left corner x, y), on one line or broken in two, at the largest
    // size up to maxSize that fits; draws nothing when even the smallest legible size does not.
    void drawCentred(Canvas& canvas, const std::string& text, int x, int y, int w, int h, Rgba colour,
                     int maxSize = 200);

private:
    TTF_Font* font(int size);
    bool fits(const std::string& line, int size, int w, int h, int lines);

    std::string fontFile_;
    bool ready_ = false;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace quillamore::assets
