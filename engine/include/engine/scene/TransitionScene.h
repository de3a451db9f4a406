#pragma once
// Scene transitions. A transition is a scene that the director runs in place of the outgoing one:
// it holds the outgoing and the incoming scene, draws both with its effect for its duration, then
// replaces itself by the incoming scene through the director's replace-scene.
//
// Life cycle, as the director's replace-scene gives it:
// - start: the director exits and cleans up the outgoing scene as the transition takes its place
//   (from then on it is a still picture); the incoming scene enters (its actions and timers run
//   during the transition).
// - end, once duration has passed: the transition asks the director to replace it by the incoming
//   scene, which then gets onEnterTransitionDidFinish (but no second onEnter: the director enters
//   only scenes that are not running yet); the outgoing scene is let go. Replaced before the end, or
//   in the frame it ends, the incoming scene leaves without ever taking over.
// - input: the incoming scene's layers register as they enter, but the transition claims and
//   swallows every touch at the highest priority until it ends, so no touch reaches a scene.
//
// Effects that would turn a scene in depth get a flat equivalent: flips squeeze a scene to a line
// and open the other out of it; the page turn folds the old scene over its left edge with a shear,
// narrowing it to nothing. Fades, tiles and masks work on a picture of the scene captured each
// frame (at the screen's pixel density), so a scene fades or comes apart as a whole.

#include <engine/input/TouchDelegate.h>
#include <engine/scene/Scene.h>

namespace engine {

// In the order of the toolkit's transition kinds (0 to 33).
enum class TransitionEffect {
    CrossFade,
    FadeThroughBlack,
    FadeTilesFromBottomLeft,
    FadeRowsDownwards,
    FadeTilesFromTopRight,
    FadeRowsUpwards,
    FlipDiagonal,
    FlipHorizontal,
    FlipVertical,
    JumpZoom,
    MoveInFromBottom,
    MoveInFromLeft,
    MoveInFromRight,
    MoveInFromTop,
    PageTurnForwards,
    Progress,
    ProgressHorizontal,
    ProgressInsideOut,
    ProgressOutsideIn,
    ProgressRadialCounterClockwise,
    ProgressRadialClockwise,
    ProgressVertical,
    RotateZoom,
    ShrinkGrow,
    SlideInFromBottom,
    SlideInFromLeft,
    SlideInFromRight,
    SlideInFromTop,
    SplitColumns,
    SplitRows,
    TurnOffTiles,
    ZoomFlipDiagonal,
    ZoomFlipHorizontal,
    ZoomFlipVertical,
};
inline constexpr int kTransitionEffectCount = static_cast<int>(TransitionEffect::ZoomFlipVertical) + 1;

class TransitionScene : public Scene, public TargetedTouchDelegate {
public:
    // Replaces the running scene (when there is one) by incoming over duration seconds. Null when
    // incoming is null, is the running scene, or is itself a transition.
    static TransitionScene* create(TransitionEffect effect, float duration, Scene* incoming);
    const char* typeName() const override { return "TransitionScene"; }

    TransitionEffect getEffect() const { return effect_; }
    float getDuration() const { return duration_; }
    Scene* getInScene() const { return in_.get(); }
    // Null once the transition has ended, or when nothing ran before it.
    Scene* getOutScene() const { return out_.get(); }
    // Elapsed share of the duration, 0 to 1.
    float getProgress() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) override;

    // Every touch stops here while the transition runs.
    bool touchBegan(Touch*) override { return true; }
    void touchMoved(Touch*) override {}
    void touchEnded(Touch*) override {}
    void touchCancelled(Touch*) override {}

protected:
    TransitionScene() { drawsItsOwnTree(); }
    ~TransitionScene() override;
    bool init(TransitionEffect effect, float duration, Scene* incoming);

    // Draws the frame at progress t (0 to 1); world maps window points to the screen.
    virtual void drawEffect(Renderer& renderer, const AffineTransform& world, float opacity, float t) = 0;

    // Draws scene as though its window were first put through placement (window points to window
    // points). Null scenes draw nothing.
    static void drawScene(Scene* scene, Renderer& renderer, const AffineTransform& world,
                          const AffineTransform& placement, float opacity);
    Size windowSize() const { return getContentSize(); }

private:
    void finish();

    TransitionEffect effect_ = TransitionEffect::CrossFade;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    bool touchesBlocked_ = false;
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
};

}  // namespace engine
