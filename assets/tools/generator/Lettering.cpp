/*
 * Draws text centred in a box by searching for the largest font size at which it fits, on one line
 * or split in two. The constructor opens one size to prove the font file usable, and drawing does
 * nothing unless that worked. Fonts are opened on demand and kept by size for the object's life,
 * so the repeated measuring during the search costs one open per size.
 */
#include "Lettering.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quillamore::assets {

namespace {

constexpr int kSmallestLegible = 7;

// Splits at the break nearest the middle: after a space, '-' or '_', or before '(' or '.'.
std::pair<std::string, std::string> splitNearMiddle(const std::string& text) {
    // An equal distance keeps the earlier break: in "leaf_big.png" both '_' at 4 and '.' at 8 lie
    // 2 from the middle, so the halves are "leaf_" and "big.png".
    std::size_t best = std::string::npos;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c != ' ' && c != '-' && c != '_' && c != '(' && c != '.') continue;
        const auto distance = [&](std::size_t at) {
            return at > text.size() / 2 ? at - text.size() / 2 : text.size() / 2 - at;
        };
        if (best == std::string::npos || distance(i) < distance(best)) best = i;
    }
    if (best == std::string::npos) return {text, {}};
    const std::size_t cut = text[best] == '(' || text[best] == '.' ? best : best + 1;
    return {text.substr(0, cut), text.substr(cut)};
}

}  // namespace

Lettering::Lettering(std::string fontFile) : fontFile_(std::move(fontFile)) {
    ready_ = TTF_Init() == 0 && font(12) != nullptr;
}

Lettering::~Lettering() {
    // Fonts must be closed while SDL_ttf is still initialised, so this comes before TTF_Quit.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
    if (ready_) TTF_Quit();
}

TTF_Font* Lettering::font(int size) {
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), size);
    // A failed open is remembered as null, so that size is not tried again and fits() rejects it.
    fonts_[size] = opened;
    return opened;
}

bool Lettering::fits(const std::string& line, int size, int w, int h, int lines) {
    TTF_Font* f = font(size);
    if (!f) return false;
    int tw = 0, th = 0;
    if (TTF_SizeUTF8(f, line.c_str(), &tw, &th) != 0) return false;
    return tw <= w && TTF_FontLineSkip(f) * lines <= h;
}

void Lettering::drawCentred(Canvas& canvas, const std::string& text, int x, int y, int w, int h, Rgba colour,
                            int maxSize) {
    if (!ready_ || text.empty()) return;
    const auto [first, second] = splitNearMiddle(text);
    std::vector<std::vector<std::string>> layouts = {{text}};
    if (!second.empty()) layouts.push_back({first, second});

    int bestSize = 0;
    const std::vector<std::string>* best = nullptr;
    for (const auto& lines : layouts) {
        // The largest size at which every line fits, by bisection.
        int lo = kSmallestLegible - 1, hi = maxSize;
        // The search starts at 6, one below the smallest size, so ending there means nothing
        // fitted.
        const auto allFit = [&](int size) {
            return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return fits(line, size, w, h, static_cast<int>(lines.size()));
            });
        };
        while (lo < hi) {
            // Rounding up keeps the loop moving: with lo 6 and hi 7, mid is 7, whereas 6 would
            // repeat forever.
            const int mid = (lo + hi + 1) / 2;
            if (allFit(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        // The strict comparison lets the single line win a tie.
        if (lo > bestSize) {
            bestSize = lo;
            best = &lines;
        }
    }
    if (!best || bestSize < kSmallestLegible) return;

    TTF_Font* f = font(bestSize);
    const int skip = TTF_FontLineSkip(f);
    const int total = skip * static_cast<int>(best->size());
    // With y 10, h 100 and total 40 the first line's top is 80, leaving 30 above and below.
    int lineTop = y + (h + total) / 2;  // bottom-left origin: the first line is the highest
    for (const auto& line : *best) {
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, colour.a});
        if (rendered) {
            canvas.blend(rendered, x + (w - rendered->w) / 2, lineTop - skip + (skip - rendered->h) / 2);
            SDL_FreeSurface(rendered);
        }
        lineTop -= skip;
    }
}

}  // namespace quillamore::assets
