#include "TransitionFamilies.h"

#include <cmath>
#include <numbers>

namespace engine::transitions {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A flat stand-in for turning the window over: the outgoing scene is squeezed to a line across
// the flip axis, and at half time the incoming scene opens out of that line. The zoom variants also
// pull back to half size at the turn.
class FlipTransition final : public TransitionScene {
public:
    enum class Axis { Horizontal, Vertical, Diagonal };
    FlipTransition(Axis axis, bool zooms) : axis_(axis), zooms_(zooms) {}

private:
    // Scales by s along the squeeze direction u (a unit vector), 1 across it: I + (s - 1) u u^T.
    static AffineTransform squeezeAlong(Vec2 u, float s) {
        const float k = s - 1;
        return AffineTransform{1 + k * u.x * u.x, k * u.x * u.y, k * u.x * u.y, 1 + k * u.y * u.y, 0, 0};
    }

    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const Size w = windowSize();
        Vec2 along(1, 0);
        if (axis_ == Axis::Vertical) along = Vec2(0, 1);
        if (axis_ == Axis::Diagonal)
            along = Vec2(w.width, w.height) * (1 / std::max(1.0f, Vec2(w.width, w.height).length()));
        const float squeeze = std::abs(std::cos(t * kPi));
        const float zoom = zooms_ ? 1 - std::sin(t * kPi) / 2 : 1;
        const AffineTransform placement =
            AffineTransform::translation(w.width / 2, w.height / 2)
                .concat(AffineTransform::scaling(zoom, zoom))
                .concat(squeezeAlong(along, squeeze))
                .concat(AffineTransform::translation(-w.width / 2, -w.height / 2));
        drawScene(t < 0.5f ? getOutScene() : getInScene(), renderer, world, placement, opacity);
    }

    Axis axis_;
    bool zooms_;
};

}  // namespace

TransitionScene* newFlipTransition(TransitionEffect effect) {
    using Axis = FlipTransition::Axis;
    switch (effect) {
        case TransitionEffect::FlipDiagonal:
            return new FlipTransition(Axis::Diagonal, false);
        case TransitionEffect::FlipHorizontal:
            return new FlipTransition(Axis::Horizontal, false);
        case TransitionEffect::FlipVertical:
            return new FlipTransition(Axis::Vertical, false);
        case TransitionEffect::ZoomFlipDiagonal:
            return new FlipTransition(Axis::Diagonal, true);
        case TransitionEffect::ZoomFlipHorizontal:
            return new FlipTransition(Axis::Horizontal, true);
        case TransitionEffect::ZoomFlipVertical:
            return new FlipTransition(Axis::Vertical, true);
        default:
            return nullptr;
    }
}

}  // namespace engine::transitions
