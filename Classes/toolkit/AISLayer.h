#pragma once
// The game's layer: plain, or filled with a colour, created and attached in one call.

#include "toolkit/AISNodeOperations.h"

#include <engine/scene/LayerColor.h>

#include <cstdint>

class AISLayer : public AISNodeOperations<engine::LayerColor> {
public:
    // A plain layer over the window (draws nothing itself), added to parent.
    static AISLayer* layerAdd(engine::Node* parent);
    // A colour layer over the window, added to parent.
    static AISLayer* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                              std::uint8_t a);
    // The same with a content size of width x height.
    static AISLayer* layerAdd(engine::Node* parent, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                              std::uint8_t a, float width, float height);

    bool init(bool filled);
    bool init(engine::Color4B color);
    bool init(engine::Color4B color, float width, float height);
    const char* typeName() const override { return filled_ ? "LayerColor" : "Layer"; }
    bool isFilled() const { return filled_; }

    void applyContentSize(float width, float height) { setContentSize(engine::Size(width, height)); }
    engine::Size fetchContentSize() const { return getContentSize(); }
    void applyTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
    bool checkTouchEnabled() const { return isTouchEnabled(); }
    // True while the layer is visible, despite the name: the callers were written against that.
    bool checkHidden() const { return isVisible(); }
    // A world point in the layer's own coordinates.
    engine::Vec2 AISconvertToNodeSpace(engine::Vec2 point) const { return convertToNodeSpace(point); }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld, float opacity) override;

protected:
    AISLayer() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    bool filled_ = true;
};
