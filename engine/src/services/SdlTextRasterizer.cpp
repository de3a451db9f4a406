/*
 * Lays out text and draws it in white into an image with SDL_ttf. measure and draw share layOut,
 * which splits the text into lines, measures them and keeps the latest result, so drawing a block
 * just measured does not wrap it again. Fonts come from the shared FontCache, and the layout keeps
 * only the font's path.
 */
#include <engine/services/SdlTextRasterizer.h>

#include "PlatformTextRasterizer.h"
#include "resources/FontCache.h"
#include "resources/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || fontLibrary()->TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy word wrap; a word wider than the box keeps a line of its own.
void wrapInto(TTF_Font* font, const std::string& line, int maxWidth, std::vector<std::string>& out) {
    // With letters and spaces 10 wide and a box of 50, "aa bb cc" becomes "aa bb" and "cc": the
    // first is exactly 50 and still fits. An empty line comes out as one empty string, which keeps
    // blank lines in the text.
    std::string current;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string word = line.substr(start, end - start);
        const std::string candidate = current.empty() ? word : current + " " + word;
        if (!current.empty() && widthOf(font, candidate) > maxWidth) {
            out.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        start = end + 1;
    }
    out.push_back(current);
}

}  // namespace

std::unique_ptr<TextRasterizer> makePlatformTextRasterizer() {
    return std::make_unique<SdlTextRasterizer>();
}

const std::string& SdlTextRasterizer::fontPath(const std::string& fontName) {
    auto it = fontPaths_.find(fontName);
    if (it == fontPaths_.end())
        it = fontPaths_.emplace(fontName, FontCache::instance().resolve(fontName)).first;
    return it->second;
}

// The returned reference lasts until the next layOut with a different block, or until purge.
const SdlTextRasterizer::Layout& SdlTextRasterizer::layOut(const TextBlock& block) {
    if (last_ && last_->block == block) return *last_;
    Layout layout;
    layout.block = block;
    layout.fontPath = fontPath(block.fontName);
    TTF_Font* font = FontCache::instance().font(layout.fontPath, block.pixelSize);

    Size measured;
    if (font && !block.text.empty()) {
        const std::string& text = block.text;
        const int maxWidth = static_cast<int>(block.box.width);
        std::size_t start = 0;
        // <= lets a final newline add an empty last line: "a\n" gives two lines.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (maxWidth > 0)
                wrapInto(font, line, maxWidth, layout.lines);
            else
                layout.lines.push_back(line);
            start = end + 1;
        }
        layout.lineSkip = fontLibrary()->TTF_FontLineSkip(font);
        int widest = 0;
        for (const std::string& line : layout.lines) {
            layout.widths.push_back(widthOf(font, line));
            widest = std::max(widest, layout.widths.back());
        }
        measured = Size(static_cast<float>(widest),
                        static_cast<float>(layout.lineSkip * static_cast<int>(layout.lines.size())));
    }
    // Each side is decided separately: a positive box side wins, otherwise the measured one is
    // used. Two lines with a skip of 20 measure 40 high. Without a font or text the measured size
    // is zero.
    layout.size = Size(block.box.width > 0 ? block.box.width : measured.width,
                       block.box.height > 0 ? block.box.height : measured.height);
    last_ = std::move(layout);
    return *last_;
}

Size SdlTextRasterizer::measure(const TextBlock& block) {
    return layOut(block).size;
}

Image SdlTextRasterizer::draw(const TextBlock& block) {
    const Layout& layout = layOut(block);
    const int width = static_cast<int>(std::ceil(layout.size.width));
    const int height = static_cast<int>(std::ceil(layout.size.height));
    TTF_Font* font = FontCache::instance().font(layout.fontPath, block.pixelSize);
    if (!font || width <= 0 || height <= 0 || layout.lines.empty()) return {};

    Image picture(width, height);
    // The canvas borrows the picture's pixels, so blits write straight into the picture. Freeing
    // the canvas later leaves those pixels in place.
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.data(), width, height, 32, static_cast<int>(picture.rowBytes()), SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return {};
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* glyphs = fontLibrary()->TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
        if (!glyphs) continue;
        // Copies the glyphs' colour and alpha as they are, instead of blending them with what the
        // canvas holds.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        int x = 0;
        // In a picture 100 wide, a line of 40 starts at 30 when centred and at 60 when
        // right-aligned. A wider line gets a negative start, and the blit clips it.
        if (block.alignment == TextAlignment::Center) x = (width - layout.widths[i]) / 2;
        if (block.alignment == TextAlignment::Right) x = width - layout.widths[i];
        SDL_Rect at{x, static_cast<int>(i) * layout.lineSkip, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    SDL_FreeSurface(canvas);
    return picture;
}

void SdlTextRasterizer::purge() {
    // The kept layout and paths go together with the fonts, so the next layOut resolves the name
    // afresh. The FontCache is shared, so its other users lose their cached fonts too.
    last_.reset();
    fontPaths_.clear();
    FontCache::instance().purge();
}

}  // namespace engine
