#pragma once
// A scene drawn into an off-screen canvas at the screen's pixel density, so that a transition can
// show it as one picture (faded as a whole) or in pieces (tiles, masks).

#include <engine/base/Geometry.h>
#include <engine/base/Ref.h>

namespace engine {

class Renderer;
class RenderTexture;
class Scene;

class TransitionSnapshot {
public:
    TransitionSnapshot();
    ~TransitionSnapshot();
    TransitionSnapshot(const TransitionSnapshot&) = delete;
    TransitionSnapshot& operator=(const TransitionSnapshot&) = delete;

    // Draws scene's window (window points from the origin) into a canvas of renderer, the one that
    // is to show it; false when no canvas can be made, or scene is null.
    bool capture(Scene* scene, Size window, Renderer& renderer);
    // Draws the region (window points) of the last capture, put through placement and then world.
    void drawRegion(Renderer& renderer, const Rect& region, const AffineTransform& world,
                    const AffineTransform& placement, float opacity) const;

private:
    RefPtr<RenderTexture> canvas_;
    float pixelScale_ = 1;
    bool captured_ = false;
};

}  // namespace engine
