/*
 * Turns a string into a texture through the text service and draws it as one quad tinted by the
 * node colour. A new text, font, size or box goes through relayout(), which measures at once, so
 * the content size is current, but merely marks the texture stale. The picture itself is made on
 * the next getTexture() or draw(), so several changes in one frame cost one redraw.
 */
#include <engine/render/Renderer.h>
#include <engine/scene/Label.h>
#include <engine/services/Services.h>

#include <algorithm>
#include <cmath>

namespace engine {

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
    // Alignment moves the glyphs but does not trigger a new measurement, so the content size is
    // left as it is.
    textureDirty_ = true;
}

TextBlock Label::block() const {
    TextBlock block;
    block.text = text_;
    block.fontName = fontName_;
    // Rounded to whole pixels with a floor of 1: 12.5 gives 13, 0.2 gives 1.
    block.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_)));
    block.box = dimensions_;
    block.alignment = alignment_;
    return block;
}

void Label::relayout() {
    textureDirty_ = true;
    setContentSize(services().text().measure(block()));
}

void Label::render() {
    // Cleared first, so an empty result is remembered too and is not requested again on each
    // frame.
    textureDirty_ = false;
    // White glyphs: the node colour tints them when drawn, so a colour change needs no new texture.
    Image picture = services().text().draw(block());
    if (picture.empty()) {
        texture_.reset();
        return;
    }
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
    // With a content height of 100 and a texture 30 high, the quad starts at y = 70 and the spare
    // room lies below the text.
    const Size textureSize = texture->getContentSize();
    quad.texturePixels = Rect(Vec2(), textureSize);
    // Text hangs from the top of the box.
    quad.local = Rect(0, getContentSize().height - textureSize.height, textureSize.width, textureSize.height);
    quad.nodeToWorld = nodeToWorld;
    const Color3B c = getColor();
    // Clamped before the narrowing cast, which could not hold values outside 0 to 255; an opacity
    // of 0.5 becomes 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
    quad.color = Color4B{c.r, c.g, c.b, alpha};
    renderer.drawQuad(quad);
}

void Label::purgeFontCache() {
    services().text().purge();
}

}  // namespace engine
