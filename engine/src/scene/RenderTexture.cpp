#include <engine/base/ColorBytes.h>
#include <engine/render/FrameRenderer.h>
#include <engine/resources/PngFile.h>
#include <engine/resources/Texture2D.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Sprite.h>
#include <engine/services/Log.h>
#include <engine/services/Services.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // A picture still held by the target goes into memory while the target exists, for whoever
    // else holds the texture.
    Texture2D* texture = getTexture();
    if (!texture || !texture->hasPendingPixels()) return;
    if (texture->referenceCount() > 1)
        texture->pixels();
    else
        texture->forgetPendingPixels();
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

void RenderTexture::begin() {
    begin(Renderer::canvasSource());
}

void RenderTexture::begin(Renderer& drawnWith) {
    if (depth_++ > 0) return;
    openTarget(drawnWith);
    if (!target_) return;
    Texture2D* texture = getTexture();
    // Drawing adds to the picture the canvas shows, which may have changed since the last end().
    if (texture && texture->generation() != targetGeneration_) {
        target_->loadFrame(texture->pixels());
        targetGeneration_ = texture->generation();
    }
    target_->beginFrame();
}

// A target of the wrong family, or one whose GL context is gone, is replaced; the picture then
// comes from the texture's pixels.
void RenderTexture::openTarget(Renderer& source) {
    if (target_ && !target_->isLost() && target_->canvasFamily() == source.canvasFamily()) return;
    Texture2D* texture = getTexture();
    if (texture && texture->hasPendingPixels()) texture->pixels();
    target_.reset();
    targetGeneration_ = 0;
    target_ = source.makeCanvas(width_, height_);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    beginWithClear(Renderer::canvasSource(), r, g, b, a);
}

void RenderTexture::beginWithClear(Renderer& drawnWith, float r, float g, float b, float a) {
    begin(drawnWith);
    clear(r, g, b, a);
}

void RenderTexture::end() {
    if (depth_ == 0) return;
    if (--depth_ > 0 || !target_) return;
    target_->endFrame();
    Texture2D* texture = getTexture();
    if (!texture) return;
    // Read at once only what a lost context would take away; else when someone asks, as a drawing
    // made of many strokes would read the whole canvas back after each one.
    if (keepsPicture_ && target_->canLosePicture()) {
        Image picture = target_->readFrame();
        if (!picture) return;
        texture->updateWithImage(std::move(picture));
    } else {
        texture->changePixelsLater([target = target_.get()] { return target->readFrame(); });
    }
    targetGeneration_ = texture->generation();
    target_->showPictureAs(*texture);
}

Renderer* RenderTexture::drawingRenderer() {
    return isDrawing() ? target_.get() : nullptr;
}

void RenderTexture::visitInto(Node* node) {
    Renderer* renderer = drawingRenderer();
    if (!renderer || !node) return;
    node->visit(*renderer, AffineTransform::identity(), 1.0f);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    clearColor_ = Color4F{r, g, b, a};
    if (isDrawing() && target_) {
        // The texture takes it at end(), with whatever is drawn over it.
        target_->clear(Color4B{unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)});
        return;
    }
    Texture2D* texture = getTexture();
    if (!texture) return;
    Image picture = Image::uninitialized(width_, height_);
    picture.fill(Color4B{unitToByte(r), unitToByte(g), unitToByte(b), unitToByte(a)});
    texture->updateWithImage(std::move(picture));
}

Image RenderTexture::newImage() {
    if (isDrawing() && target_) return target_->readFrame();
    Texture2D* texture = getTexture();
    if (!texture) return {};
    return texture->pixels().copy();
}

bool RenderTexture::saveToFile(const std::string& name, bool withAlpha) {
    const std::string folder = services().platform().writableFolder();
    if (folder.empty()) {
        log("RenderTexture: no writable folder to save \"%s\" in", name.c_str());
        return false;
    }
    const Image image = newImage();
    const std::string path = (std::filesystem::path(folder) / name).string();
    std::string error;
    // Without alpha the file holds plain RGB: every pixel reads back opaque.
    if (!savePngFile(image, path, error, withAlpha ? PngChannels::Rgba : PngChannels::Rgb)) {
        log("RenderTexture: cannot save \"%s\": %s", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
