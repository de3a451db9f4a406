#pragma once
// Shows part of a sprite according to a percentage: a bar that grows from a midpoint, or a radial
// sweep clockwise from twelve o'clock about the midpoint. The sprite is held, not added as a child;
// the timer takes its content size and draws the revealed part of its texture.

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>
#include <engine/scene/Node.h>
#include <engine/scene/Sprite.h>

#include <string>
#include <vector>

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Null when sprite is null.
    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);

    const char* typeName() const override { return "ProgressTimer"; }
    std::string imageName() const override { return sprite_ ? sprite_->imageName() : std::string(); }

    // The content size follows the new sprite.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100; subclasses may react to the change (the progress actions call this).
    virtual void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    // Normalised point (clamped to 0..1) the bar grows away from, or the centre of the sweep.
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    // Bars only: how much each axis follows the percentage (0 = always whole, 1 = fully); clamped.
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    // Bars grow from the mirrored midpoint; the sweep turns counter-clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // The revealed area as rectangles in content space (the unit the sprite is laid out in): one for
    // a bar; for a sweep, whole quarters plus row strips covering the partly revealed quarter.
    std::vector<Rect> revealedRects() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld, float opacity) override;

protected:
    ProgressTimer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Rect barRect() const;
    void appendRadialRects(std::vector<Rect>& out) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
