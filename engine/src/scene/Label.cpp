#include <engine/render/Renderer.h>
#include <engine/scene/Label.h>

#include "resources/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int pixelSize(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy word wrap; a word wider than the box keeps a line of its own.
void wrapInto(TTF_Font* font, const std::string& line, int maxWidth, std::vector<std::string>& out) {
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

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createAutoreleased<Label>(text, fontName, fontSize, Size(), TextAlignment::Left);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextAlignment alignment) {
    return createAutoreleased<Label>(text, fontName, fontSize, dimensions, alignment);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextAlignment alignment) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    alignment_ = alignment;
    fontPath_ = FontCache::instance().resolve(fontName_);
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    fontPath_ = FontCache::instance().resolve(fontName_);
    relayout();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    relayout();
}

void Label::setDimensions(Size dimensions) {
    if (dimensions == dimensions_) return;
    dimensions_ = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    textureDirty_ = true;
}

void Label::relayout() {
    lines_.clear();
    lineWidths_.clear();
    lineSkip_ = 0;
    textureDirty_ = true;
    TTF_Font* font = FontCache::instance().font(fontPath_, pixelSize(fontSize_));

    Size measured;
    if (font && !text_.empty()) {
        const int maxWidth = static_cast<int>(dimensions_.width);
        std::size_t start = 0;
        while (start <= text_.size()) {
            std::size_t end = text_.find('\n', start);
            if (end == std::string::npos) end = text_.size();
            const std::string line = text_.substr(start, end - start);
            if (maxWidth > 0)
                wrapInto(font, line, maxWidth, lines_);
            else
                lines_.push_back(line);
            start = end + 1;
        }
        lineSkip_ = TTF_FontLineSkip(font);
        int widest = 0;
        for (const std::string& line : lines_) {
            lineWidths_.push_back(widthOf(font, line));
            widest = std::max(widest, lineWidths_.back());
        }
        measured =
            Size(static_cast<float>(widest), static_cast<float>(lineSkip_ * static_cast<int>(lines_.size())));
    }
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : measured.width,
                        dimensions_.height > 0 ? dimensions_.height : measured.height));
}

void Label::render() {
    textureDirty_ = false;
    const Size size = getContentSize();
    const int width = static_cast<int>(std::ceil(size.width));
    const int height = static_cast<int>(std::ceil(size.height));
    TTF_Font* font = FontCache::instance().font(fontPath_, pixelSize(fontSize_));
    if (!font || width <= 0 || height <= 0 || lines_.empty()) {
        texture_.reset();
        return;
    }
    Image picture(width, height);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormatFrom(
        picture.data(), width, height, 32, static_cast<int>(picture.rowBytes()), SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return;
    // White glyphs: the node colour tints them when drawn, so a colour change needs no new texture.
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), white);
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        int x = 0;
        if (alignment_ == TextAlignment::Center) x = (width - lineWidths_[i]) / 2;
        if (alignment_ == TextAlignment::Right) x = width - lineWidths_[i];
        SDL_Rect at{x, static_cast<int>(i) * lineSkip_, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    SDL_FreeSurface(canvas);
    if (texture_)
        texture_->updateWithImage(std::move(picture));
    else
        texture_.reset(Texture2D::createWithImage(std::move(picture)));
}

Texture2D* Label::getTexture() {
    if (textureDirty_) render();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    Texture2D* texture = getTexture();
    if (!texture) return;
    TexturedQuad quad;
    quad.texture = texture;
    const Size textureSize = texture->getContentSize();
    quad.texturePixels = Rect(Vec2(), textureSize);
    // Text hangs from the top of the box.
    quad.local = Rect(0, getContentSize().height - textureSize.height, textureSize.width, textureSize.height);
    quad.nodeToWorld = nodeToWorld;
    const Color3B c = getColor();
    const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
    quad.color = Color4B{c.r, c.g, c.b, alpha};
    renderer.drawQuad(quad);
}

void Label::purgeFontCache() {
    FontCache::instance().purge();
}

}  // namespace engine
