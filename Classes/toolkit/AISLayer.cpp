/*
 * Creates layers and attaches them in one step. Each layerAdd passes its arguments to
 * createAutoreleased, their types pick the init overload, and attach then adds the result to the
 * parent if there is one. The flag filled_ decides whether draw paints.
 */
#include "toolkit/AISLayer.h"

namespace {
AISLayer* attach(AISLayer* layer, engine::Node* parent) {
    if (layer && parent) parent->addChild(layer);
    return layer;
}
}  // namespace

AISLayer* AISLayer::layerAdd(engine::Node* parent) {
    return attach(engine::createAutoreleased<AISLayer>(false), parent);
}

AISLayer* AISLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                             std::uint8_t a) {
    return attach(engine::createAutoreleased<AISLayer>(engine::Color4B{r, g, b, a}), parent);
}

AISLayer* AISLayer::layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                             std::uint8_t a, float width, float height) {
    return attach(engine::createAutoreleased<AISLayer>(engine::Color4B{r, g, b, a}, width, height), parent);
}

// Only this overload writes filled_; the colour overloads rely on its default of true.
bool AISLayer::init(bool filled) {
    filled_ = filled;
    return LayerColor::init();
}

bool AISLayer::init(engine::Color4B color) {
    return LayerColor::init(color);
}

bool AISLayer::init(engine::Color4B color, float width, float height) {
    return LayerColor::init(color, width, height);
}

// A plain layer skips the base class's draw, so its colour never shows.
void AISLayer::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld, float opacity) {
    if (filled_) LayerColor::draw(renderer, nodeToWorld, opacity);
}
