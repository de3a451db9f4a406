#include "TransitionFamilies.h"
#include "TransitionSnapshot.h"

#include <cmath>
#include <numbers>

namespace engine::transitions {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Radial masks are worked out on tiles of this many window points: fine enough to read as a
// sweeping edge, coarse enough to stay cheap.
constexpr float kRadialTile = 10;

// A mask reveals the incoming scene over the outgoing one (outside-in: hides the outgoing one over
// the incoming), each as a captured picture drawn only where the mask is open.
class ProgressTransition final : public TransitionScene {
public:
    explicit ProgressTransition(TransitionEffect effect) : effect_(effect) {}

private:
    void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) override {
        const bool hiding = effect_ == TransitionEffect::ProgressOutsideIn;
        Scene* below = hiding ? getInScene() : getOutScene();
        Scene* masked = hiding ? getOutScene() : getInScene();
        const AffineTransform none = AffineTransform::identity();
        drawScene(below, renderer, world, none, opacity);
        if (!snapshot_.capture(masked, windowSize(), renderer)) return;
        const Size w = windowSize();
        auto show = [&](const Rect& r) { snapshot_.drawRegion(renderer, r, world, none, opacity); };
        switch (effect_) {
            case TransitionEffect::Progress:
                show(Rect(0, 0, w.width * t, w.height * t));
                break;
            case TransitionEffect::ProgressHorizontal:
                show(Rect(0, 0, w.width * t, w.height));
                break;
            case TransitionEffect::ProgressVertical:
                show(Rect(0, 0, w.width, w.height * t));
                break;
            case TransitionEffect::ProgressInsideOut:
                show(Rect(w.width * (1 - t) / 2, w.height * (1 - t) / 2, w.width * t, w.height * t));
                break;
            case TransitionEffect::ProgressOutsideIn:
                show(Rect(w.width * t / 2, w.height * t / 2, w.width * (1 - t), w.height * (1 - t)));
                break;
            case TransitionEffect::ProgressRadialClockwise:
            case TransitionEffect::ProgressRadialCounterClockwise:
                drawRadial(show, t);
                break;
            default:
                break;
        }
    }

    // The sweep starts at twelve o'clock; a tile shows once the hand has passed its centre.
    template <class Show>
    void drawRadial(Show& show, float t) const {
        const Size w = windowSize();
        const Vec2 centre(w.width / 2, w.height / 2);
        const bool clockwise = effect_ == TransitionEffect::ProgressRadialClockwise;
        const float swept = t * 2 * kPi;
        const int columns = static_cast<int>(std::ceil(w.width / kRadialTile));
        const int rows = static_cast<int>(std::ceil(w.height / kRadialTile));
        for (int y = 0; y < rows; ++y) {
            // Runs of shown tiles along a row go out as one quad.
            int runStart = -1;
            for (int x = 0; x <= columns; ++x) {
                bool shown = false;
                if (x < columns) {
                    const Vec2 d = Vec2((static_cast<float>(x) + 0.5f) * kRadialTile,
                                        (static_cast<float>(y) + 0.5f) * kRadialTile) -
                                   centre;
                    float angle =
                        std::atan2(clockwise ? d.x : -d.x, d.y);  // 0 at twelve, growing with the sweep
                    if (angle < 0) angle += 2 * kPi;
                    shown = t >= 1 || angle < swept;
                }
                if (shown && runStart < 0) runStart = x;
                if (!shown && runStart >= 0) {
                    const float left = static_cast<float>(runStart) * kRadialTile;
                    const float right = std::min(w.width, static_cast<float>(x) * kRadialTile);
                    const float bottom = static_cast<float>(y) * kRadialTile;
                    const float top = std::min(w.height, bottom + kRadialTile);
                    show(Rect(left, bottom, right - left, top - bottom));
                    runStart = -1;
                }
            }
        }
    }

    TransitionEffect effect_;
    TransitionSnapshot snapshot_;
};

}  // namespace

TransitionScene* newProgressTransition(TransitionEffect effect) {
    switch (effect) {
        case TransitionEffect::Progress:
        case TransitionEffect::ProgressHorizontal:
        case TransitionEffect::ProgressInsideOut:
        case TransitionEffect::ProgressOutsideIn:
        case TransitionEffect::ProgressRadialCounterClockwise:
        case TransitionEffect::ProgressRadialClockwise:
        case TransitionEffect::ProgressVertical:
            return new ProgressTransition(effect);
        default:
            return nullptr;
    }
}

}  // namespace engine::transitions
