/*
 * Fills a rectangle, the whole window by default, with one colour, keeping red, green and blue in
 * the node's colour and alpha in its opacity.
 */
#include <engine/base/ColorBytes.h>
#include <engine/base/Director.h>
#include <engine/render/Renderer.h>
#include <engine/scene/LayerColor.h>

#include <algorithm>
#include <cmath>

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(Color4B color) {
    return createAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return createAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init() {
    // Fully transparent, so nothing shows until a colour and opacity are set.
    return init(Color4B{0, 0, 0, 0});
}

bool LayerColor::init(Color4B color) {
    const Size win = Director::getInstance()->getWinSize();
    return init(color, win.width, win.height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    // Must come first, because it sets the window size and turns opacity cascading on, and both
    // are overridden below.
    if (!Layer::init()) return false;
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(Size(width, height));
    // A translucent backdrop must not fade the popup drawn on it.
    setCascadeOpacityEnabled(false);
    return true;
}

Color4B LayerColor::getColor4B() const {
    // Put together from the node's current values, so later setColor and setOpacity calls show
    // here.
    const Color3B c = getColor();
    return Color4B{c.r, c.g, c.b, getOpacity()};
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) {
    // opacity already holds this layer's own opacity times what its parents pass down.
    const auto alpha = unitToByte(opacity);
    const Color3B c = getColor();
    const Size size = getContentSize();
    // Using getOpacity here instead would leave out the fading of the parents.
    renderer.drawSolidRect(Rect(0, 0, size.width, size.height), nodeToWorld, Color4B{c.r, c.g, c.b, alpha});
}

}  // namespace engine
