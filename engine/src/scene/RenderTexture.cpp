#include <engine/resources/Texture2D.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
std::uint8_t toByte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    if (!Node::init() || width <= 0 || height <= 0) return false;
    width_ = width;
    height_ = height;
    const std::vector<std::uint8_t> transparent(static_cast<std::size_t>(width) * height * 4, 0);
    Texture2D* texture = Texture2D::createWithPixels(transparent.data(), width, height, "RenderTexture");
    if (!texture) return false;
    sprite_ = Sprite::createWithTexture(texture);
    if (!sprite_) return false;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite_->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(sprite_);
    return true;
}

Texture2D* RenderTexture::getTexture() const {
    return sprite_ ? sprite_->getTexture() : nullptr;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (depth_ > 0) --depth_;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = Color4F{r, g, b, a};
    Texture2D* texture = getTexture();
    if (!texture) return;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return;
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, toByte(r), toByte(g), toByte(b), toByte(a)));
    texture->updateWithSurface(std::move(surface));
}

bool RenderTexture::saveToFile(const std::string& name, bool withAlpha) {
    (void)name;
    (void)withAlpha;
    log("RenderTexture: drawing not available");
    return false;
}

}  // namespace engine
