#pragma once
// A layer filled with one colour over its content rectangle.

#include <engine/scene/Layer.h>

namespace engine {

class LayerColor : public Layer {
public:
    // Transparent black over the window.
    static LayerColor* create();
    // Over the window.
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);

    bool init() override;
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }

    // The colour with the layer's opacity as its alpha.
    Color4B getColor4B() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

protected:
    LayerColor() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

}  // namespace engine
