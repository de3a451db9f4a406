/*
 * Draws a scene into an off-screen canvas, then paints rectangles of that picture through a
 * transform. A successful capture must come before drawRegion, which otherwise draws nothing. The
 * pixel scale stored by the capture turns the window points of later regions into canvas pixels.
 */
#include "TransitionSnapshot.h"

#include <engine/base/ColorBytes.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/RenderTexture.h>
#include <engine/scene/Scene.h>

#include <algorithm>
#include <cmath>

namespace engine {

TransitionSnapshot::TransitionSnapshot() = default;
TransitionSnapshot::~TransitionSnapshot() = default;

bool TransitionSnapshot::capture(Scene* scene, Size window, Renderer& renderer) {
    captured_ = false;
    if (!scene) return false;
    Director* director = Director::getInstanceIfExists();
    pixelScale_ = std::max(1.0f, director ? director->getViewScale() : 1.0f);
    // Rounded up so that a fractional size still covers the whole window: 100.5 points at scale 1
    // give 101 pixels.
    const int w = static_cast<int>(std::ceil(window.width * pixelScale_));
    const int h = static_cast<int>(std::ceil(window.height * pixelScale_));
    if (w <= 0 || h <= 0) return false;
    // The canvas is kept from capture to capture and replaced only when its pixel size changes.
    if (!canvas_ || canvas_->getPixelsWide() != w || canvas_->getPixelsHigh() != h) {
        canvas_.reset(RenderTexture::create(w, h));
        if (!canvas_) return false;
        // Captured again at every draw.
        canvas_->setKeepsPicture(false);
    }
    canvas_->beginWithClear(renderer, 0, 0, 0, 0);
    // Visited at full opacity because drawRegion applies the fade once to the finished picture;
    // fading here too would apply it twice.
    if (Renderer* into = canvas_->drawingRenderer())
        scene->visit(*into, AffineTransform::scaling(pixelScale_, pixelScale_), 1.0f);
    canvas_->end();
    captured_ = true;
    return true;
}

void TransitionSnapshot::drawRegion(Renderer& renderer, const Rect& region, const AffineTransform& world,
                                    const AffineTransform& placement, float opacity) const {
    if (!captured_ || region.size.width <= 0 || region.size.height <= 0 || opacity <= 0) return;
    // Example of the flip below: at scale 2 on a canvas 640 pixels high, a region from y 0 to 80
    // starts at row 640 - 160 = 480, the bottom strip.
    const float canvasHeight = static_cast<float>(canvas_->getPixelsHigh());
    TexturedQuad quad;
    quad.texture = canvas_->getTexture();
    // Canvas rows run top first; window points run up from the bottom.
    quad.texturePixels = Rect(region.minX() * pixelScale_, canvasHeight - region.maxY() * pixelScale_,
                              region.size.width * pixelScale_, region.size.height * pixelScale_);
    quad.local = region;
    quad.nodeToWorld = world.concat(placement);
    quad.color = Color4B{255, 255, 255, unitToByte(opacity)};
    renderer.drawQuad(quad);
}

}  // namespace engine
