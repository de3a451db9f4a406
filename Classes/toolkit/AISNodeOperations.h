#pragma once
// The setters and getters that the toolkit's node types (pictures, buttons, menus, layers) share,
// named as the game calls them. Each forwards to the node itself.

#include <engine/base/Geometry.h>
#include <engine/scene/Node.h>

#include <cstdint>

// The game passes alpha as a plain integer; only its low 8 bits count, so 300 gives 44 and -1 255.
inline std::uint8_t toolkitOpacity(int alpha) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(alpha) & 0xffu);
}

template <class Base>
class AISNodeOperations : public Base {
public:
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    engine::Vec2 fetchPosition() const { return this->getPosition(); }
    float fetchPositionX() const { return this->getPositionX(); }
    float fetchPositionY() const { return this->getPositionY(); }

    void applyScale(float s) { this->setScale(s); }
    void applyScaleX(float s) { this->setScaleX(s); }
    void applyScaleY(float s) { this->setScaleY(s); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }

    void applyRotation(float degrees) { this->setRotation(degrees); }
    float fetchRotation() const { return this->getRotation(); }

    void applyTag(int tag) { this->setTag(tag); }
    int fetchTag() const { return this->getTag(); }

    void applyColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        this->setColor(engine::Color3B{r, g, b});
    }
    engine::Color3B fetchColor() const { return this->getColor(); }

    void applyAnchorPoint(float x, float y) { this->setAnchorPoint(engine::Vec2(x, y)); }
    engine::Vec2 fetchAnchorPoint() const { return this->getAnchorPoint(); }

    void applyChild(engine::Node* child) { this->addChild(child); }
    void applyChild(engine::Node* child, int zOrder) { this->addChild(child, zOrder); }
    void applyChild(engine::Node* child, int zOrder, int tag) { this->addChild(child, zOrder, tag); }
    void applyReorderChild(engine::Node* child, int zOrder) { this->reorderChild(child, zOrder); }
    void applyZOrder(int zOrder) { this->setZOrder(zOrder); }
    int fetchZOrder() const { return this->getZOrder(); }

    // Hides when hidden is true, shows otherwise.
    void applyHidden(bool hidden) { this->setVisible(!hidden); }
    void applyAlpha(int alpha) { this->setOpacity(toolkitOpacity(alpha)); }
    std::uint8_t fetchAlpha() const { return this->getOpacity(); }

    engine::Action* applyAction(engine::Action* action) { return this->runAction(action); }

protected:
    AISNodeOperations() = default;
};
